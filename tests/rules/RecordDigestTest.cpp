/*
 * Checks that a record's digest follows its contents: equal records agree, and a change to a
 * single field shows. Berth and Mooring are sample records whose Fields hands every member to a
 * visitor under a name. The first test alters a fresh Berth one way at a time and compares it with
 * an unaltered one; the second fixes the smallest step of time that counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/sim/RecordDigest.h"

namespace tidebook {
namespace {

enum class Tide : std::int32_t { Low, High };

struct Mooring {
  // Self is deduced as const or not from the record passed in, so the one list serves visitors
  // that only read and visitors that write.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("rope", self.rope);
  }
  std::int32_t rope = 3;
};

// One field of every kind a stored record holds.
struct Berth {
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("count", self.count);
    visit("open", self.open);
    visit("name", self.name);
    visit("depth", self.depth);
    visit("tide", self.tide);
    visit("since", self.since);
    visit("fee", self.fee);
    visit("slots", self.slots);
    visit("names", self.names);
    visit("flags", self.flags);
    visit("mooring", self.mooring);
    visit("moorings", self.moorings);
  }
  std::int32_t count = 2;
  bool open = true;
  std::string name = "east quay, by the long warehouse";
  float depth = 4.5f;
  Tide tide = Tide::Low;
  std::chrono::system_clock::time_point since{std::chrono::milliseconds(1'700'000'000'000)};
  // Starts empty, so that the test can set it to 0 and show that an absent value and a zero
  // differ.
  std::optional<std::int32_t> fee;
  std::vector<std::int32_t> slots{1, 2};
  std::vector<std::string> names{"ab", "c"};
  std::vector<bool> flags{true, false};
  Mooring mooring;
  std::vector<Mooring> moorings{Mooring{}, Mooring{}};
};

TEST(RecordDigestTest, EqualRecordsAgreeAndEveryChangedFieldDisagrees) {
  const Berth plain;
  EXPECT_EQ(RecordDigest::Of(plain), RecordDigest::Of(Berth{}));

  // Several changes are picked to slip past a careless digest. The '\0' alters only the text's
  // length, 4.5000005f is the next float after 4.5f, and {"a", "bc"} joins to the same "abc" as
  // {"ab", "c"}.
  const std::pair<const char*, std::function<void(Berth&)>> changes[] = {
      {"an integer", [](Berth& b) { b.count = 3; }},
      {"a bool", [](Berth& b) { b.open = false; }},
      {"a text's last letter", [](Berth& b) { b.name.back() = 'X'; }},
      {"a text's length", [](Berth& b) { b.name += '\0'; }},
      {"a float", [](Berth& b) { b.depth = 4.5000005f; }},
      {"an enumeration", [](Berth& b) { b.tide = Tide::High; }},
      {"a time by a millisecond", [](Berth& b) { b.since += std::chrono::milliseconds(1); }},
      {"an optional value given", [](Berth& b) { b.fee = 0; }},
      {"a list's element", [](Berth& b) { b.slots[1] = 5; }},
      {"a list's length", [](Berth& b) { b.slots.push_back(0); }},
      {"texts split elsewhere", [](Berth& b) { b.names = {"a", "bc"}; }},
      {"a bool in a list", [](Berth& b) { b.flags[1] = true; }},
      {"a nested record", [](Berth& b) { b.mooring.rope = 4; }},
      {"a record in a list", [](Berth& b) { b.moorings[1].rope = 0; }},
      {"two neighbours swapped", [](Berth& b) { std::swap(b.slots[0], b.slots[1]); }},
  };
  for (const auto& [change, apply] : changes) {
    Berth changed;
    apply(changed);
    EXPECT_NE(RecordDigest::Of(changed), RecordDigest::Of(plain)) << change;
  }
}

// The text keeps whole milliseconds, so a change below one leaves the digest as it was.
TEST(RecordDigestTest, ATimeIsTakenToTheMillisecondAsItsTextHoldsIt) {
  Berth later;
  // The start time is a whole millisecond, so 300 microseconds more stay within it.
  later.since += std::chrono::microseconds(300);
  EXPECT_EQ(RecordDigest::Of(later), RecordDigest::Of(Berth{}));
}

}  // namespace
}  // namespace tidebook
