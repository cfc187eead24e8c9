/*
 * Checks that RecordEquality::Same agrees with the JSON text of records, without relying on the
 * plain equality of their values. The sample types list their stored fields through a visitor,
 * which both the comparison and the writer use. Each test takes two equal records, makes one small
 * change to the second and compares them in both directions. The last part covers a text field
 * that is derived from a dictionary.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/RecordEquality.h"
#include "records/RecordJson.h"

namespace tidebook {
namespace {

enum class Tint : std::int32_t { Plain = 0, Red = 3 };

struct Mark {
  std::int32_t id = 0;
  float weight = 0;
  std::vector<std::int32_t> notes;

  // Self is a template parameter so that one list serves const records, which are compared or
  // written, and mutable ones, which are read into.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("weight", self.weight);
    visit("notes", self.notes);
  }
};

// Holds one field for each kind of value a record can store here, so that every kind has a case of
// its own below.
struct Holder {
  bool flag = false;
  std::string name;
  std::int32_t whole = 0;
  float number = 0;
  Tint tint = Tint::Plain;
  std::chrono::system_clock::time_point when{};
  std::optional<Mark> maybe;
  Mark inner;
  std::vector<Mark> marks;
  // A vector of bool hands out proxy objects instead of references to bool, so code written for
  // ordinary elements may not fit it.
  std::vector<bool> flags;
  std::vector<std::optional<std::int32_t>> gaps;
  std::int32_t unstored = 0;  // left out of the fields on purpose

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("flag", self.flag);
    visit("name", self.name);
    visit("whole", self.whole);
    visit("number", self.number);
    visit("tint", self.tint);
    visit("when", self.when);
    visit("maybe", self.maybe);
    visit("inner", self.inner);
    visit("marks", self.marks);
    visit("flags", self.flags);
    visit("gaps", self.gaps);
  }
};

// Builds the same record on every call. Apart from the number, the stored fields differ from their
// defaults, so a field that was skipped could not pass as equal by chance. The number is a
// positive zero for the case that flips its sign.
Holder Sample() {
  Holder holder;
  holder.flag = true;
  holder.name = "Ahab";
  holder.whole = 7;
  holder.number = 0.0f;
  holder.tint = Tint::Red;
  // A whole number of milliseconds, so that adding 999 microseconds stays within the same one.
  holder.when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1766441656123));
  holder.maybe = Mark{2, 0.5f, {1, -2}};
  holder.inner = Mark{3, 1.5f, {4}};
  holder.marks = {Mark{5, 0.25f, {}}, Mark{6, 2.0f, {7, 8}}};
  holder.flags = {false, true};
  holder.gaps = {1, std::nullopt};
  return holder;
}

// Two records are called the same exactly when they write the same text.
TEST(RecordEquality, CallsTwoRecordsTheSameExactlyWhenTheyWriteTheSameText) {
  // Two cases part from ordinary equality: 0 and -0 compare equal as floats but are written
  // differently, while times 999 microseconds apart differ as values but are written the same. The
  // last case changes only the final field, so a comparison that stops early would miss it.
  const struct {
    const char* change;
    std::function<void(Holder&)> apply;
    bool same;
  } cases[] = {
      {"nothing", [](Holder&) {}, true},
      {"a field that is not stored", [](Holder& h) { h.unstored = 9; }, true},
      {"a bool", [](Holder& h) { h.flag = false; }, false},
      {"a string", [](Holder& h) { h.name = "AhaB"; }, false},
      {"an integer", [](Holder& h) { h.whole = 8; }, false},
      {"0 to -0", [](Holder& h) { h.number = -0.0f; }, false},
      {"an enumeration", [](Holder& h) { h.tint = Tint::Plain; }, false},
      {"a time by a millisecond", [](Holder& h) { h.when += std::chrono::milliseconds(1); }, false},
      {"a time within its millisecond", [](Holder& h) { h.when += std::chrono::microseconds(999); }, true},
      {"an optional record emptied", [](Holder& h) { h.maybe.reset(); }, false},
      {"inside an optional record", [](Holder& h) { h.maybe->notes[1] = 2; }, false},
      {"a nested record's float", [](Holder& h) { h.inner.weight = 1.25f; }, false},
      {"a nested record's list grown", [](Holder& h) { h.inner.notes.push_back(0); }, false},
      {"a record in a list", [](Holder& h) { h.marks[1].notes[0] = 0; }, false},
      {"a list of records shortened", [](Holder& h) { h.marks.pop_back(); }, false},
      {"a list of bools", [](Holder& h) { h.flags[0] = true; }, false},
      {"a null in a list", [](Holder& h) { h.gaps[1] = 0; }, false},
      {"the last field alone", [](Holder& h) { h.gaps.push_back(std::nullopt); }, false},
  };
  for (const auto& c : cases) {
    const Holder left = Sample();
    Holder right = Sample();
    c.apply(right);
    EXPECT_EQ(RecordEquality::Same(left, right), c.same) << c.change;
    EXPECT_EQ(RecordEquality::Same(right, left), c.same) << c.change;
    // Tests the expectation itself against the writer, so the table cannot claim something the
    // text does not bear out.
    EXPECT_EQ(RecordJson::ToText(left) == RecordJson::ToText(right), c.same) << c.change;
  }
}

// The dictionary is left out of Fields and linked to its text through DerivedTexts, which tells
// the comparison to look at the counts instead of the text.
struct Tally {
  std::map<std::int32_t, std::int32_t> counts;
  std::string json_counts;  // written from counts before a save

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("json_counts", self.json_counts);
  }
  template <typename Self, typename Visit>
  static void DerivedTexts(Self& self, Visit&& visit) {
    visit(self.json_counts, self.counts);
  }
};

// A text written from a dictionary is compared by its dictionary, prepared or not.
TEST(RecordEquality, ComparesADerivedTextByItsDictionary) {
  // The cases that change the counts leave this text as it was. Comparing texts would call those
  // records the same, and would call a cleared text different, so both mistakes show up.
  const Tally left{{{1, 2}, {3, 4}}, R"({"1":2,"3":4})"};
  const struct {
    const char* change;
    std::function<void(Tally&)> apply;
    bool same;
  } cases[] = {
      {"nothing", [](Tally&) {}, true},
      {"the text alone, not yet prepared", [](Tally& t) { t.json_counts.clear(); }, true},
      {"a count", [](Tally& t) { t.counts[3] = 5; }, false},
      {"a key", [](Tally& t) { t.counts.erase(3), t.counts[2] = 4; }, false},
      {"an entry more", [](Tally& t) { t.counts[5] = 0; }, false},
  };
  for (const auto& c : cases) {
    Tally right = left;
    c.apply(right);
    // Run in both directions because the cleared text or the extra entry is on one side only.
    EXPECT_EQ(RecordEquality::Same(left, right), c.same) << c.change;
    EXPECT_EQ(RecordEquality::Same(right, left), c.same) << c.change;
  }
}

}  // namespace
}  // namespace tidebook
