#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/DataCenter.h"
#include "tables/eLanguage.h"

namespace tidebook {

class FileManager;

// Every operation that changes the saved state, and the loading and saving of it.
class DataController {
 public:
  static constexpr const char* GameFileName = "save_game";
  // Followed by the slot index: "save_story0", "save_story1", ...
  static constexpr const char* StoryFileName = "save_story";

  // Creates the empty state container.
  void Initialize();
  // Reads the saves, or creates and writes the defaults on the first start. A save that cannot
  // be read is kept aside under a ".corrupt-" name and the game goes on without it; see
  // LoadProblem().
  void Load();
  void Save_System();
  // Writes the current story; nothing when its slot is empty.
  void Save_Story();
  void Save();

  void Set_BGMVolume(float volume);
  void Set_SFXVolume(float volume);
  void Set_Language(eLanguage lang);

  // Whether the last Load() had to set a save aside, and what happened, one line per file,
  // so the interface can tell the player.
  bool HasLoadProblem() const { return !load_problems_.empty(); }
  std::string LoadProblem() const;

  DataCenter& data_center() const;
  d_Game& data_game() const { return data_center().data_game; }
  d_Story* cur_story() const { return data_center().cur_story(); }
  std::vector<std::unique_ptr<d_Story>>& list_story() const { return data_center().list_story; }
  float BGM_Volume() const { return data_game().bgm_volume; }
  float SFX_Volume() const { return data_game().sfx_volume; }
  eLanguage Language() const { return data_game().language; }

  static std::string StoryFileNameOf(int slot);

 private:
  static FileManager& Files();
  void LoadStories(FileManager& files);
  void StartFresh();
  // Keeps the unreadable file aside, logs it and records the problem for the player.
  void SetAside(FileManager& files, const std::string& file_name, const std::exception& failure);
  void SetAsideEveryStory(FileManager& files);

  std::unique_ptr<DataCenter> data_center_;
  std::vector<std::string> load_problems_;
};

}  // namespace tidebook
