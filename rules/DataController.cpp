/*
 * Loads and saves the game through one state container, using a system file and a file for each
 * story slot. Loading reads the system record first, because its count of open slots decides which
 * story files are looked for, and applies its language last. A file that throws while being read
 * is kept aside and noted as a problem line, and loading goes on without it. Initialize() has to
 * come first, since the container is reached through an accessor that throws until then. The
 * volume and language setters write the system file at once.
 */
#include "rules/DataController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "platform/PlatformLog.h"
#include "records/FileManager.h"
#include "records/SaveRepair.h"
#include "tables/l_Language.h"

namespace tidebook {

namespace {

// The slot a story file name stands for; none for another file or a number out of range.
std::optional<int> StorySlotOf(const std::string& name) {
  const std::string_view prefix = DataController::StoryFileName;
  // The bare prefix is turned away here, so the parsing below has at least one character to read:
  // "save_story12" gives 12, "save_story" gives none.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const char* digits = name.data() + prefix.size();
  const char* end = name.data() + name.size();
  // Without this test from_chars would accept a minus sign, and "save_story-1" would pass as slot
  // -1.
  if (!std::all_of(digits, end, [](unsigned char c) { return std::isdigit(c) != 0; })) return std::nullopt;
  int slot = 0;
  const auto [stop, error] = std::from_chars(digits, end, slot);
  // Digits too large for an int end here as an error instead of a wrapped slot number.
  if (error != std::errc() || stop != end) return std::nullopt;
  return slot;
}

}  // namespace

void DataController::Initialize() {
  data_center_ = std::make_unique<DataCenter>();
  load_problems_.clear();
}

DataCenter& DataController::data_center() const {
  if (!data_center_) throw std::logic_error("DataController used before Initialize()");
  return *data_center_;
}

FileManager& DataController::Files() {
  FileManager* files = FileManager::I();
  if (!files) throw std::runtime_error("the file service is not available");
  return *files;
}

std::string DataController::StoryFileNameOf(int slot) { return StoryFileName + std::to_string(slot); }

void DataController::Load() {
  FileManager& files = Files();
  load_problems_.clear();
  bool loaded = false;
  try {
    const std::optional<std::string> text = files.LoadFile(GameFileName);
    if (text && !text->empty()) {
      data_center().SetData_Game(*text);
      loaded = true;
    }
  } catch (const std::exception& failure) {
    SetAside(files, GameFileName, failure);
    RebuildSystemRecord(files);
    // The rebuilt record counts as loaded; otherwise StartFresh would replace it with defaults and
    // the stories would not be read.
    loaded = true;
  }
  if (!loaded) {
    StartFresh();
  } else {
    LoadStories(files);
  }
  l_Language::SetCurrentLanguage(data_game().language);
}

void DataController::StartFresh() {
  data_center().Create();
  Save_System();
  Save_Story();
}

void DataController::LoadStories(FileManager& files) {
  for (int slot = 0; slot < data_game().open_slot_count; ++slot) {
    const std::string file_name = StoryFileNameOf(slot);
    // The try sits inside the loop so that one unreadable story does not keep the later slots from
    // loading.
    try {
      data_center().SetData_Story(files.LoadFile(file_name), slot);
    } catch (const std::exception& failure) {
      SetAside(files, file_name, failure);
    }
  }
}

void DataController::SetAside(FileManager& files, const std::string& file_name, const std::exception& failure) {
  std::string aside;
  try {
    aside = files.KeepAside(file_name);
  } catch (const std::exception& keep_failure) {
    // Going on would let the next save replace the only copy.
    throw std::runtime_error("save file " + files.GetPath() + file_name + " is unreadable (" + failure.what() +
                             ") and could not be kept aside (" + keep_failure.what() + ")");
  }
  // The player's line leaves out the technical reason, which goes to the log only.
  const std::string problem = "save file " + file_name + " could not be read and was kept as " + aside;
  PlatformLog::Error(problem + " (" + failure.what() + ")");
  load_problems_.push_back(problem);
}

void DataController::RebuildSystemRecord(FileManager& files) {
  std::vector<std::pair<int, std::string>> stories;
  std::error_code error;
  // A folder that cannot be opened gives an empty walk through the error code, so the record is
  // then rebuilt with the default slots. Names are gathered before files are set aside, so the
  // folder does not change during the walk.
  for (const auto& entry : std::filesystem::directory_iterator(files.GetPath(), error)) {
    const std::string name = entry.path().filename().string();
    if (const std::optional<int> slot = StorySlotOf(name)) stories.emplace_back(*slot, name);
  }
  std::sort(stories.begin(), stories.end());
  data_center().Create();
  const int limit = SaveRepair::SlotLimit();
  int slots = data_game().open_slot_count;
  for (const auto& [slot, name] : stories) {
    if (slot < limit) {
      // The highest usable index decides the count, gaps included: from a default of 1, stories 0
      // and 4 open five slots if the limit allows. As slot is below the limit, slot + 1 cannot
      // pass it.
      slots = std::max(slots, slot + 1);
      continue;
    }
    // No slot can show it; kept aside so a later, larger limit can still bring it back.
    const std::string problem =
        "story " + name + " is beyond the last slot and was kept as " + files.KeepAside(name);
    PlatformLog::Error(problem);
    load_problems_.push_back(problem);
  }
  data_center().Rebuild(slots);
  Save_System();
  const std::string problem =
      "the system save was rebuilt from the story files there; the settings are back to their defaults";
  PlatformLog::Warning(problem + " (" + std::to_string(slots) + " slots open)");
  load_problems_.push_back(problem);
}

std::string DataController::LoadProblem() const {
  std::string text;
  for (const std::string& problem : load_problems_) {
    if (!text.empty()) text += '\n';
    text += problem;
  }
  return text;
}

void DataController::Save_System() { data_center().SaveGame(Files(), GameFileName); }

void DataController::Save_Story() {
  const int slot = data_game().cur_story_index;
  data_center().SaveStory(Files(), slot, StoryFileNameOf(slot));
}

void DataController::Save() {
  Save_System();
  Save_Story();
}

void DataController::Set_BGMVolume(float volume) {
  data_game().Set_BGMVolume(volume);
  Save_System();
}

void DataController::Set_SFXVolume(float volume) {
  data_game().Set_SFXVolume(volume);
  Save_System();
}

void DataController::Set_Language(eLanguage lang) {
  data_game().Set_Language(lang);
  // Set before the save, so the new language holds for this session even if writing the file
  // throws.
  l_Language::SetCurrentLanguage(lang);
  Save_System();
}

}  // namespace tidebook
