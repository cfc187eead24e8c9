/*
 * Checks the two-way mapping between text names and numbers in e_Language with sampled pairs,
 * inputs that must be refused, and a sweep over the number range. FromName and FromNumber give an
 * empty optional for what is not defined, while an id built straight from an undefined number is
 * still a value, one whose Name is empty.
 */
#include "tables/e_Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tidebook {
namespace {

TEST(LanguageIds, NamesAndNumbersBothWays) {
  struct Case {
    const char* name;
    std::int32_t number;
  };
  // Numbered families count from 1, so a number is the family's first number plus the index minus
  // one: EventNode123 is 11600 + 122 = 11722.
  for (const Case& c : {Case{"Add", 1}, Case{"OK", 33}, Case{"Tuto_1_1", 103}, Case{"SailingStatusMsg2", 151},
                        Case{"Skill", 160}, Case{"Classname1", 10000}, Case{"Classname90", 10089},
                        Case{"Captain36", 10135}, Case{"Cargo1", 10400}, Case{"EventNode1", 11600},
                        Case{"EventNode123", 11722}, Case{"EventNode8310", 19909}, Case{"EventChoice1950", 21949},
                        Case{"Achivement60", 30159}, Case{"ETC30", 41029}}) {
    EXPECT_EQ(e_Language::FromName(c.name), e_Language(c.number)) << c.name;
    EXPECT_EQ(e_Language(c.number).Name(), c.name);
    EXPECT_EQ(e_Language::FromNumber(c.number), e_Language(c.number)) << c.name;
  }
}

TEST(LanguageIds, NamesAndNumbersNoTextStandsFor) {
  for (const char* name : {"", "ok", "Captain0", "Captain37", "Tip01", "Tip", "SailingStatusMsg3", "Cargo-1",
                           "EventNode99999999999", "Unknown5"}) {
    EXPECT_EQ(e_Language::FromName(name), std::nullopt) << name;
  }
  // Several of these sit just past the end of a family: 10090 follows Classname90, 19910 follows
  // EventNode8310 and 41030 follows ETC30.
  for (std::int32_t number : {0, 186, 9999, 10090, 19910, 41030, -1}) {
    EXPECT_EQ(e_Language::FromNumber(number), std::nullopt) << number;
    EXPECT_EQ(e_Language(number).Name(), "") << number;
  }
}

TEST(LanguageIds, EveryNameRoundTrips) {
  int defined = 0;
  for (std::int32_t number = 0; number < 42000; ++number) {
    e_Language id(number);
    if (!id.IsDefined()) continue;
    ++defined;
    ASSERT_EQ(e_Language::FromName(id.Name()), id) << number;
  }
  // The loop skips undefined numbers, so a family that lost entries would still round-trip; only
  // this total shows it.
  EXPECT_EQ(defined, 12666);
}

TEST(LanguageIds, NamedConstantsAreTheirNumbers) {
  EXPECT_EQ(e_Language(e_Language::Cargo).value(), 135);
  EXPECT_EQ(e_Language::Numbered("Tip", 3), e_Language(30002));
  EXPECT_EQ(e_Language::Numbered("Tip", 31), std::nullopt);
}

}  // namespace
}  // namespace tidebook
