/*
 * Starts, saves and restarts a DataController over real files in the fixture's folder. The system
 * record save_game carries the settings and the number of open slots, and a story lies in its own
 * save_story file with the slot number at the end. Tests put files in place first and only then
 * call Initialize and Load, because loading is what reads, repairs or sets aside what is there.
 * Intact files are written through files(), while damage is written through AtomicFile, which
 * stores the bytes as given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "records/RecordJson.h"
#include "rules/DataController.h"
#include "support/SaveFolderFixture.h"

namespace tidebook {
namespace {

using Names = std::vector<std::string>;

class DataControllerTest : public testing::SaveFolderFixture {
 protected:
  // Not done in a constructor, so that a test can prepare or damage the folder before anything is
  // loaded.
  DataController& Started() {
    controller_.Initialize();
    controller_.Load();
    return controller_;
  }

  // The story files of a previous run: slot 0 holds a story, slot 1 is empty.
  void WriteTwoSlotsWithOneStory() {
    d_Game game;
    game.open_slot_count = 2;
    files().SaveFile(RecordJson::ToText(game), "save_game");
    d_Story story;
    story.sailor_last_id = 9;
    files().SaveFile(RecordJson::ToText(story), "save_story0");
  }

  static bool StartsWith(const std::string& text, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, so a prefix found
    // later in the text does not count.
    return text.rfind(prefix, 0) == 0;
  }

  DataController controller_;
};

TEST_F(DataControllerTest, FirstStartWritesOnlyTheSystemRecordWithDefaults) {
  DataController& controller = Started();
  EXPECT_EQ(SaveFolderNames(), Names{"save_game"});
  // The text is compared character by character, so key order and number format are part of what
  // this test fixes. Renaming or reordering a field of the record breaks it.
  EXPECT_EQ(files().LoadFile("save_game"),
            R"({"tutorial_finished":false,"cur_story_index":0,"open_slot_count":2,)"
            R"("bgm_volume":1.0,"sfx_volume":1.0,"language":1})");
  EXPECT_EQ(controller.list_story().size(), 2u);
  EXPECT_EQ(controller.cur_story(), nullptr);
  EXPECT_FALSE(controller.HasLoadProblem());
}

TEST_F(DataControllerTest, AnEmptySystemFileIsAFirstStart) {
  files().SaveFile("x", "save_game");
  // Written raw, so the file really has zero bytes; SaveFile would store an encoded form of the
  // empty text.
  AtomicFile::Write(SavePath("save_game"), "");
  Started();
  d_Game written;
  // Set to 0 first, so that the 2 checked below can only have come from the file and not from a
  // default of d_Game.
  written.open_slot_count = 0;
  RecordJson::FromText(files().LoadFile("save_game").value_or(""), written);
  EXPECT_EQ(written.open_slot_count, 2);
  EXPECT_FALSE(controller_.HasLoadProblem());
}

TEST_F(DataControllerTest, StoriesAndSettingsSurviveARestart) {
  WriteTwoSlotsWithOneStory();
  DataController& controller = Started();
  ASSERT_NE(controller.cur_story(), nullptr);
  EXPECT_EQ(controller.cur_story()->sailor_last_id, 9);
  EXPECT_EQ(controller.list_story()[1], nullptr);
  controller.cur_story()->tutorial_state = eTutorial::Tuto4_6;
  controller.Set_SFXVolume(0.3f);
  controller.Set_Language(eLanguage::Korean);
  controller.Save();

  // A second controller on the same folder plays the part of the next program run and shares no
  // memory with the first.
  DataController restarted;
  restarted.Initialize();
  restarted.Load();
  EXPECT_EQ(restarted.cur_story()->tutorial_state, eTutorial::Tuto4_6);
  EXPECT_EQ(restarted.SFX_Volume(), 0.3f);
  EXPECT_EQ(restarted.Language(), eLanguage::Korean);
  EXPECT_EQ(SaveFolderNames(), (Names{"save_game", "save_story0"}));
}

TEST_F(DataControllerTest, SavingWithTheCurrentSlotEmptyWritesNoStory) {
  WriteTwoSlotsWithOneStory();
  DataController& controller = Started();
  // Slot 1 is open but empty and slot 7 lies beyond the two open slots. Saving must cope with both
  // and create no story file for either.
  controller.data_game().cur_story_index = 1;
  controller.Save_Story();
  controller.data_game().cur_story_index = 7;
  controller.Save();
  EXPECT_EQ(SaveFolderNames(), (Names{"save_game", "save_story0"}));
}

TEST_F(DataControllerTest, ASaveWritesOnlyTheRecordsWhoseTextChanged) {
  WriteTwoSlotsWithOneStory();
  DataController& controller = Started();
  Names written;
  AtomicFile::SetWriteObserver([&written](const std::string& path) {
    written.push_back(path.substr(path.rfind('/') + 1));
  });
  // The steps build on each other and must keep their order. The last two alter the disk behind
  // the controller's back: the story in memory is unchanged, yet it has to be written again, so
  // comparing with the last saved text alone would not be enough. The final step clears the list
  // once more, because its own SaveFile also reaches the observer.
  const struct {
    const char* step;
    std::function<void()> act;
    Names expected;
  } steps[] = {
      {"first save after loading", [&] { controller.Save(); }, {"save_game", "save_story0"}},
      {"nothing changed", [&] { controller.Save(); }, {}},
      {"the story changed", [&] { controller.cur_story()->sailor_last_id = 10; controller.Save(); }, {"save_story0"}},
      {"a setting changed", [&] { controller.Set_SFXVolume(0.25f); controller.Save(); }, {"save_game"}},
      {"the file was removed", [&] { files().DeleteFile("save_story0"); controller.Save(); }, {"save_story0"}},
      {"the file was written otherwise", [&] { files().SaveFile("x", "save_story0"); written.clear(); controller.Save(); },
       {"save_story0"}},
  };
  for (const auto& step : steps) {
    written.clear();
    step.act();
    EXPECT_EQ(written, step.expected) << step.step;
  }
  // Detached before written goes out of scope, since the observer refers to it.
  AtomicFile::SetWriteObserver({});
  EXPECT_EQ(files().LoadFile("save_story0"), controller.data_center().GetData_Story(0));
}

TEST_F(DataControllerTest, AnUnreadableSystemSaveIsKeptAsideAndRebuiltFromTheStoriesThere) {
  WriteTwoSlotsWithOneStory();
  // Slot 3 is filled while slot 2 has no file. The rebuilt slot count has to follow the highest
  // number found, giving 4, or this story would be out of reach.
  files().SaveFile(RecordJson::ToText(d_Story()), "save_story3");
  // The encryption is sound and only the JSON inside is cut off, so the damage shows up when the
  // text is parsed.
  const std::string broken_save = files().Encrypt("{\"open_slot_count\":");
  AtomicFile::Write(SavePath("save_game"), broken_save);

  DataController& controller = Started();
  EXPECT_TRUE(controller.HasLoadProblem());
  EXPECT_NE(controller.LoadProblem().find("save_game"), std::string::npos) << controller.LoadProblem();
  EXPECT_NE(controller.LoadProblem().find("rebuilt from the story files"), std::string::npos) << controller.LoadProblem();
  ASSERT_EQ(controller.list_story().size(), 4u);
  ASSERT_NE(controller.cur_story(), nullptr);
  EXPECT_EQ(controller.cur_story()->sailor_last_id, 9);
  EXPECT_NE(controller.list_story()[3], nullptr);

  const Names names = SaveFolderNames();
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "save_game");
  // Only the beginning of the name is compared, as the rest differs from run to run. The bytes set
  // aside must equal the broken file exactly.
  ASSERT_TRUE(StartsWith(names[1], "save_game.corrupt-")) << names[1];
  EXPECT_EQ(AtomicFile::Read(SavePath(names[1])), broken_save);
  EXPECT_EQ(names[2], "save_story0");
  EXPECT_EQ(names[3], "save_story3");
}

TEST_F(DataControllerTest, OneFlippedByteOfTheSystemSaveHidesNoStory) {
  WriteTwoSlotsWithOneStory();
  const std::string stored = *AtomicFile::Read(SavePath("save_game"));
  // Flips the lowest bit of one byte at a time. Some flips may still load as a record, so the test
  // asks only that slot 0 and its story are present, not that a problem is reported.
  for (std::size_t at = 0; at < stored.size(); ++at) {
    std::string damaged = stored;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    AtomicFile::Write(SavePath("save_game"), damaged);
    DataController controller;
    controller.Initialize();
    controller.Load();
    ASSERT_GE(controller.list_story().size(), 1u) << "byte " << at;
    ASSERT_NE(controller.list_story()[0], nullptr) << "byte " << at;
    EXPECT_EQ(controller.list_story()[0]->sailor_last_id, 9) << "byte " << at;
    // Removes copies set aside by this round, so they do not pile up over the length of the file.
    for (const std::string& name : SaveFolderNames()) {
      if (name != "save_game" && name != "save_story0") std::filesystem::remove(SavePath(name));
    }
    AtomicFile::Write(SavePath("save_game"), stored);
  }
}

TEST_F(DataControllerTest, EachKindOfDamageToTheSystemSaveIsHandled) {
  files().SaveFile("", "save_game");
  // The samples fail at different depths, from text outside base64 to well encrypted JSON that is
  // an array instead of an object. The last one nests 100,000 arrays, which could exhaust the
  // stack of a parser that recurses without a limit.
  for (const std::string& damage : {std::string("%%%not base64%%%"), std::string("AAAAAAAAAAAAAAAAAAAAAA=="),
                                    files().Encrypt("[]"), files().Encrypt(std::string(100000, '[') + std::string(100000, ']'))}) {
    AtomicFile::Write(SavePath("save_game"), damage);
    DataController controller;
    controller.Initialize();
    controller.Load();
    EXPECT_TRUE(controller.HasLoadProblem()) << damage;
    EXPECT_EQ(files().LoadFile("save_game").has_value(), true) << "a fresh system save is written";
  }
}

TEST_F(DataControllerTest, AnUnreadableStoryLeavesItsSlotEmptyAndIsKeptAside) {
  WriteTwoSlotsWithOneStory();
  // Valid JSON with a word where a number belongs, so it is the conversion into the record that
  // fails.
  AtomicFile::Write(SavePath("save_story1"), files().Encrypt("{\"sailor_last_id\":\"nine\"}"));
  DataController& controller = Started();
  EXPECT_EQ(controller.list_story()[0]->sailor_last_id, 9);
  EXPECT_EQ(controller.list_story()[1], nullptr);
  EXPECT_NE(controller.LoadProblem().find("save_story1"), std::string::npos);
  const Names names = SaveFolderNames();
  // Three names remain: the system save, story 0 and the copy set aside. The unreadable file was
  // moved and not copied, and no new save_story1 takes its place.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_TRUE(StartsWith(names[2], "save_story1.corrupt-")) << names[2];
}

}  // namespace
}  // namespace tidebook
