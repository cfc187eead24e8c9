/*
 * Checks how records turn into JSON text and back through RecordJson. Most tests build a record,
 * pass it through ToText and FromText, and compare fields or exact bytes; others feed hand-written
 * text to show what a read tolerates and what it refuses with std::runtime_error. Two small
 * structs declared here bring their own Fields visitor, which lists key names and members in the
 * order they are written. Environment and tuning overrides are set before the d_Game they affect
 * is built, because its starting values depend on them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/RecordJson.h"
#include "records/d_Game.h"
#include "records/d_Story.h"
#include "support/TempFolder.h"
#include "support/TuningTable.h"

namespace tidebook {
namespace {

using testing::ScopedEnv;
using testing::TuningTable;

// Compares the stored bytes, because == calls 0.0f and -0.0f equal and would let a lost sign pass.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(RecordJson, SystemRecordIsCompactInDeclarationOrder) {
  // Both overrides must stand before the record is built: FreeStorySlot gives open_slot_count 2,
  // and "ko" gives language 0.
  ScopedEnv language("TIDEBOOK_SYSTEM_LANGUAGE", std::string("ko"));
  TuningTable tuning(TuningTable::Entries{{"FreeStorySlot", "2"}});
  d_Game game;
  EXPECT_EQ(RecordJson::ToText(game),
            R"({"tutorial_finished":false,"cur_story_index":0,"open_slot_count":2,)"
            R"("bgm_volume":1.0,"sfx_volume":1.0,"language":0})");
  game.Set_BGMVolume(0.7f);
  // The comma in the pattern matters: 0.7f widened to double is about 0.699999988, and a longer
  // form such as 0.70000001 would not match "0.7,".
  EXPECT_NE(RecordJson::ToText(game).find(R"("bgm_volume":0.7,)"), std::string::npos)
      << "floats are written in their shortest form";
}

TEST(RecordJson, SystemRecordRoundTripKeepsEveryFloatExactly) {
  ScopedEnv language("TIDEBOOK_SYSTEM_LANGUAGE", std::string("en"));
  // The list covers the awkward ends of float: the smallest normal and subnormal values, the
  // largest finite one, negative zero, and the neighbour just below 1. 16777217 is 2^24 + 1, which
  // float cannot hold, so the literal is already 16777216 before it is written.
  for (const float volume : {0.7f, 1.0f / 3.0f, 0.1f, 1e-8f, FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -0.0f,
                             std::nextafter(1.0f, 0.0f), 16777217.0f}) {
    d_Game written;
    written.tutorial_finished = true;
    written.cur_story_index = 3;
    written.open_slot_count = 5;
    written.Set_BGMVolume(volume);
    // The negated copy tries both signs of each value, and -0.0f becomes 0.0f here. The setters
    // must keep values outside 0 to 1 as given, or the bit comparison below fails.
    written.Set_SFXVolume(-volume);
    written.Set_Language(eLanguage::Korean);

    d_Game read;
    RecordJson::FromText(RecordJson::ToText(written), read);
    EXPECT_TRUE(read.tutorial_finished);
    EXPECT_EQ(read.cur_story_index, 3);
    EXPECT_EQ(read.open_slot_count, 5);
    EXPECT_TRUE(SameBits(read.bgm_volume, volume)) << volume;
    EXPECT_TRUE(SameBits(read.sfx_volume, -volume)) << volume;
    EXPECT_EQ(read.language, eLanguage::Korean);
  }
}

TEST(RecordJson, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  d_Story story;
  // The unknown key holds a nested object and array and stands between two known keys, so the read
  // has to skip the whole value to reach list_ship_crew_id.
  RecordJson::FromText(R"({"sailor_last_id":4,"from_a_newer_build":{"x":[1]},"list_ship_crew_id":[3,-1]})",
                       story);
  EXPECT_EQ(story.sailor_last_id, 4);
  EXPECT_EQ(story.list_ship_crew_id, (std::vector<std::int32_t>{3, -1}));
  EXPECT_TRUE(story.is_first);
  EXPECT_EQ(story.select_ship_index, -1);
  EXPECT_EQ(story.tutorial_state, eTutorial::None);
}

TEST(RecordJson, ValuesOfTheWrongKindAreRefusedByName) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is a fragment looked up inside the full error text. 4294967296 is 2^32, which
  // would turn into a harmless-looking 0 if it were cut to 32 bits, and the last text lacks its
  // closing brace.
  for (const Case& c : {Case{R"({"cur_story_index":"0"})", "\"cur_story_index\" should be an integer"},
                        Case{R"({"cur_story_index":1.5})", "\"cur_story_index\" should be an integer"},
                        Case{R"({"open_slot_count":4294967296})", "should be a 32-bit integer"},
                        Case{R"({"bgm_volume":null})", "\"bgm_volume\" should be a number"},
                        Case{R"({"tutorial_finished":1})", "should be true or false"},
                        Case{R"([1,2])", "should be an object"},
                        Case{R"({"language":1)", "not valid JSON"}}) {
    d_Game game;
    try {
      RecordJson::FromText(c.text, game);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const std::runtime_error& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << failure.what();
    }
  }
  d_Story story;
  // The first element is good, so this shows that a list is checked element by element and not by
  // its start.
  EXPECT_THROW(RecordJson::FromText(R"({"list_acc_event_node":[1,"2"]})", story), std::runtime_error);
}

TEST(RecordJson, NonFiniteFloatsAreRefusedOnWrite) {
  d_Game game;
  // JSON has no spelling for NaN. The setter stands outside EXPECT_THROW, so the refusal has to
  // come from ToText.
  game.Set_SFXVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_THROW(RecordJson::ToText(game), std::runtime_error);
}

// Covers the kinds this test is about: a time point, an optional record and a vector<bool>, whose
// elements are proxies and cannot be bound to a bool reference.
struct TimedRecord {
  std::chrono::system_clock::time_point when{};
  std::optional<d_Game> maybe;
  std::vector<bool> flags;

  // Self is deduced, so one list of visits can serve a const record and a mutable one. The
  // visiting order is the key order expected in the text.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("when", self.when);
    visit("maybe", self.maybe);
    visit("flags", self.flags);
  }
};

TEST(RecordJson, TimesAreWholeMillisecondsAndAbsentValuesAreNull) {
  TimedRecord written;
  written.when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1766441656123));
  written.flags = {true, false};
  EXPECT_EQ(RecordJson::ToText(written), R"({"when":1766441656123,"maybe":null,"flags":[true,false]})");

  TimedRecord read;
  // Filled before the read, so the null in the text has to clear it; an optional that began empty
  // would prove nothing.
  read.maybe.emplace();
  RecordJson::FromText(RecordJson::ToText(written), read);
  EXPECT_EQ(read.when, written.when);
  EXPECT_FALSE(read.maybe.has_value());
  EXPECT_EQ(read.flags, written.flags);

  // The optional is empty again at this point, so the read must create the inner record before
  // filling it.
  RecordJson::FromText(R"({"maybe":{"cur_story_index":2}})", read);
  ASSERT_TRUE(read.maybe.has_value());
  EXPECT_EQ(read.maybe->cur_story_index, 2);
  // 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit count. -9223372036854775807 does fit
  // as milliseconds, but overflows when scaled to a clock tick finer than a millisecond.
  for (const char* broken : {R"({"when":1.5})", R"({"when":"noon"})", R"({"when":18446744073709551615})",
                             R"({"when":-9223372036854775807})"}) {
    EXPECT_THROW(RecordJson::FromText(broken, read), std::runtime_error) << broken;
  }
}

struct TextAndNumber {
  std::string text;
  float number = 0;
  std::int32_t whole = 0;

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("text", self.text);
    visit("number", self.number);
    visit("whole", self.whole);
  }
};

// Saves already on players' machines were written by the JSON library; the writer must give the
// very same bytes, so a loaded save writes back unchanged.
TEST(RecordJson, TheWriterGivesTheJsonLibrarysOwnText) {
  // The text with an embedded nul passes its length, 10, because a plain C string would end after
  // "nul".
  const std::string texts[] = {"", "Ahab", "say \"aye\"", "back\\slash", "tab\tnew\nline\r\b\f",
                               std::string("nul\0and\x01\x1f\x7f", 10), "선장 \"김\"", "tab\t then 선장",
                               "a text longer than sixteen bytes, \"quoted\" and back\\slashed, then\ttabbed",
                               "plain for more than sixteen bytes, then 선장 at last",
                               "\"\"\"\"\"many\"\"\"\"\"\"quotes\"\"\"\"\"\"\"\"\"\"\"", R"({"keys":[1,2],"values":[3,4]})"};
  // The fixed seed repeats the same sequence from run to run, so a failing record can be produced
  // again.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  int floats = 0;
  for (int i = 0; i < 20000; ++i) {
    TextAndNumber record;
    record.text = texts[static_cast<std::size_t>(i) % std::size(texts)];
    // Random bits reach exponents of every size, where random decimal values would cluster. About
    // 1 pattern in 256 has all exponent bits set, meaning infinity or NaN, and is skipped because
    // the writer refuses those.
    const std::uint32_t pattern = bits(random);
    std::memcpy(&record.number, &pattern, sizeof pattern);
    if (!std::isfinite(record.number)) continue;
    // Every small number, then any.
    record.whole = i < 2400 ? i - 1200 : static_cast<std::int32_t>(bits(random));
    const std::string text = RecordJson::ToText(record);
    // Parsing and dumping gives the library's own spelling of the same document, so equality here
    // means the writer's bytes match it.
    ASSERT_EQ(RecordJson::Dump(RecordJson::Parse(text)), text);
    TextAndNumber read;
    RecordJson::FromText(text, read);
    ASSERT_EQ(read.text, record.text);
    ASSERT_TRUE(SameBits(read.number, record.number)) << text;
    ++floats;
  }
  // Roughly 78 of the 20000 patterns should be skipped; the floor catches a loop that tests far
  // fewer.
  EXPECT_GT(floats, 19000);
}

}  // namespace
}  // namespace tidebook
