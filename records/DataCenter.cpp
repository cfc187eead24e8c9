#include "records/DataCenter.h"

#include <stdexcept>

#include "records/FileManager.h"
#include "records/RecordJson.h"

namespace tidebook {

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
  if (!story) return std::string();
  story->SaveSetting();
  return RecordJson::ToText(*story);
}

void DataCenter::SetData_Game(const std::string& json) {
  d_Game read;
  RecordJson::FromText(json, read);
  if (read.open_slot_count < 0) {
    throw std::runtime_error("open_slot_count is " + std::to_string(read.open_slot_count));
  }
  read.LoadSetting();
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
  auto story = std::make_unique<d_Story>();
  RecordJson::FromText(*json, *story);
  story->LoadSetting();
  slot = std::move(story);
}

void DataCenter::Create() {
  data_game = d_Game();
  MakeEmptySlots();
}

void DataCenter::SaveGame(FileManager& files, const std::string& file_name) {
  files.SaveRecord(file_name, [this](std::string& text) {
    data_game.SaveSetting();
    RecordJson::AppendText(data_game, text);
  });
}

void DataCenter::SaveStory(FileManager& files, int index, const std::string& file_name) {
  if (index < 0 || static_cast<std::size_t>(index) >= list_story.size()) return;
  d_Story* story = list_story[static_cast<std::size_t>(index)].get();
  if (!story) return;
  files.SaveRecord(file_name, [story](std::string& text) {
    story->SaveSetting();
    RecordJson::AppendText(*story, text);
  });
}

void DataCenter::MakeEmptySlots() {
  list_story.clear();
  list_story.resize(static_cast<std::size_t>(data_game.open_slot_count));
}

}  // namespace tidebook
