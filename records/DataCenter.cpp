/*
 * Moves progress between the in-memory records and their JSON text. Reading goes through the size
 * check, the parser, SaveRepair and then LoadSetting; writing calls SaveSetting before the text is
 * made. The system record comes first, because its open_slot_count decides how many slots exist,
 * and setting, creating or rebuilding it empties them all. Stories can therefore be read only
 * afterwards, one slot at a time.
 */
#include "records/DataCenter.h"

#include <stdexcept>

#include "platform/PlatformLog.h"
#include "records/FileManager.h"
#include "records/RecordJson.h"
#include "records/SaveRepair.h"
#include "records/SaveTextLimits.h"

namespace tidebook {

namespace {

void LogRepairs(const std::string& file, const std::vector<std::string>& repairs) {
  for (const std::string& repair : repairs) PlatformLog::Warning(file + ": " + repair);
}

// The document parser is given a text only once its size and depth are known to be sane.
template <StoredRecord Record>
void ReadSaveText(std::string_view text, const std::string& what, Record& record) {
  SaveTextLimits::CheckSize(text, what);
  RecordJson::FromText(text, record, [text, &what] { SaveTextLimits::Check(text, what); });
}

}  // namespace

// The slot keeps ownership: the pointer dies when the slot is read again or the slots are remade.
d_Story* DataCenter::cur_story() const {
  const int index = data_game.cur_story_index;
  if (index < 0 || static_cast<std::size_t>(index) >= list_story.size()) return nullptr;
  return list_story[static_cast<std::size_t>(index)].get();
}

std::string DataCenter::GetData_Game() {
  data_game.SaveSetting();
  return RecordJson::ToText(data_game);
}

std::optional<std::string> DataCenter::GetData_Story(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list_story.size()) return std::nullopt;
  d_Story* story = list_story[static_cast<std::size_t>(index)].get();
  std::string text;
  if (story) WriteStory(*story, text);
  return text;
}

void DataCenter::WriteStory(d_Story& story, std::string& text) {
  story.SaveSetting();
  RecordJson::AppendText(story, text);
}

void DataCenter::SetData_Game(const std::string& json) {
  d_Game read;
  ReadSaveText(json, "the system save", read);
  // Repaired before open_slot_count is used to size the slot list.
  LogRepairs("the system save", SaveRepair::Repair(read));
  read.LoadSetting();
  // Assigned only after the steps that can reject the text, so a throw there leaves the old record
  // and its stories in place.
  data_game = read;
  MakeEmptySlots();
}

void DataCenter::SetData_Story(const std::optional<std::string>& json, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list_story.size()) {
    throw std::out_of_range("story slot " + std::to_string(index) + " is not open");
  }
  auto& slot = list_story[static_cast<std::size_t>(index)];
  if (!json || json->empty()) {
    slot.reset();
    return;
  }
  // Built apart from the slot and moved in at the end, so a text that fails to read does not cost
  // the story already held.
  auto story = std::make_unique<d_Story>();
  ReadStory(*json, "story slot " + std::to_string(index), story);
  slot = std::move(story);
}

void DataCenter::ReadStory(std::string_view text, const std::string& file, std::unique_ptr<d_Story>& story) {
  // Checked ahead of FromWriterText as well, which runs before ReadSaveText makes its own check.
  SaveTextLimits::CheckSize(text, file);
  if (!RecordJson::FromWriterText(text, *story)) {
    // Any other layout is read into a new story: a key missing from the text comes back at
    // its default, not at what an earlier text left.
    story = std::make_unique<d_Story>();
    ReadSaveText(text, file, *story);
  }
  LogRepairs(file, SaveRepair::Repair(*story));
  story->LoadSetting();
}

void DataCenter::Create() {
  data_game = d_Game();
  // The default slot count comes from the tuning, which may be as wrong as any save.
  LogRepairs("the new system save", SaveRepair::Repair(data_game));
  MakeEmptySlots();
}

// Changes only the slot count before the repair; the rest of data_game is not reset to defaults,
// unlike in Create.
void DataCenter::Rebuild(std::int32_t slot_count) {
  data_game.open_slot_count = slot_count;
  LogRepairs("the rebuilt system save", SaveRepair::Repair(data_game));
  MakeEmptySlots();
}

void DataCenter::SaveGame(FileManager& files, const std::string& file_name) {
  // The record is turned into text inside the callback, straight into the buffer that FileManager
  // compares with its last write.
  files.SaveRecord(file_name, [this](std::string& text) {
    data_game.SaveSetting();
    RecordJson::AppendText(data_game, text);
  });
}

void DataCenter::SaveStory(FileManager& files, int index, const std::string& file_name) {
  if (index < 0 || static_cast<std::size_t>(index) >= list_story.size()) return;
  d_Story* story = list_story[static_cast<std::size_t>(index)].get();
  if (!story) return;
  files.SaveRecord(file_name, [story](std::string& text) { WriteStory(*story, text); });
}

// Cleared first because resize alone would keep the stories in the slots that remain. The count
// must not be negative, as the cast would make it huge, so callers run SaveRepair beforehand.
void DataCenter::MakeEmptySlots() {
  list_story.clear();
  list_story.resize(static_cast<std::size_t>(data_game.open_slot_count));
}

}  // namespace tidebook
