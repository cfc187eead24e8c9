#include <gtest/gtest.h>

#include "services/utility/GameUtility.h"

namespace {

// Every test draws from the same seeded sequence, so a test plays alike alone, in any shard and
// on every run, and its screenshots can be compared with an earlier run's. A test that wants
// other draws seeds the generator itself.
class SeedEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { tidebook::GameUtility::SetSeed(20261226); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new SeedEachTest);
  return RUN_ALL_TESTS();
}
