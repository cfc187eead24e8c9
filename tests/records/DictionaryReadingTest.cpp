#include "records/DictionaryReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace tidebook {
namespace {

using Counts = std::map<std::int32_t, std::int32_t>;

// A dictionary is read when its text is new to it, and kept when read again from the same text;
// a read that failed is never trusted as done.
TEST(DictionaryReadingTest, ReadsOnlyATextNotReadLast) {
  DictionaryReading<std::int32_t, std::int32_t> reading;
  Counts counts{{9, 9}};
  reading.Read("", counts);
  EXPECT_EQ(counts, Counts{}) << "the first read reads even the empty text";

  reading.Read(R"({"keys":[1,2],"values":[10,20]})", counts);
  EXPECT_EQ(counts, (Counts{{1, 10}, {2, 20}}));

  // Nothing but a read may change the dictionary between reads; this shows the read is skipped.
  counts[3] = 30;
  reading.Read(R"({"keys":[1,2],"values":[10,20]})", counts);
  EXPECT_EQ(counts.size(), 3u) << "the same text again is not read";

  reading.Read(R"({"keys":[1],"values":[11]})", counts);
  EXPECT_EQ(counts, (Counts{{1, 11}}));

  EXPECT_THROW(reading.Read(R"({"keys":[4,4],"values":[1,2]})", counts), std::runtime_error);
  reading.Read(R"({"keys":[1],"values":[11]})", counts);
  EXPECT_EQ(counts, (Counts{{1, 11}})) << "after a failed read the text read before is read again";

  DictionaryReading<std::int32_t, std::int32_t> fresh;
  EXPECT_TRUE(fresh == reading) << "what was read is no part of a record's value";
}

}  // namespace
}  // namespace tidebook
