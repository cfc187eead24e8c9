#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/d_Game.h"
#include "records/d_Story.h"

namespace tidebook {

class FileManager;

// All progress in memory: the system record and one story per open slot (none in an empty
// slot). Owned by DataController; not stored itself.
class DataCenter {
 public:
  // The story of the slot cur_story_index, or none for an empty slot or an index outside the
  // slots.
  d_Story* cur_story() const;

  // The JSON text of the system record.
  std::string GetData_Game();
  // The JSON text of slot index: none for an index outside the slots, "" for an empty slot.
  std::optional<std::string> GetData_Story(int index);
  // Reads the system record and makes open_slot_count empty slots. Throws std::runtime_error
  // for text that is not a system record; data_game is then left as it was.
  void SetData_Game(const std::string& json);
  // Reads the story of slot index; none or "" leaves the slot empty. Throws std::runtime_error
  // for text that is not a story (the slot keeps what it held) and std::out_of_range for an
  // index outside the slots.
  void SetData_Story(const std::optional<std::string>& json, int index);
  // A new system record with its defaults and open_slot_count empty slots.
  void Create();
  // Opens slot_count empty slots (a rebuilt system record making room for the stories found).
  void Rebuild(std::int32_t slot_count);

  // Saves through files, which writes a record only when its text changed. The story of an
  // empty slot, or of an index outside the slots, writes nothing.
  void SaveGame(FileManager& files, const std::string& file_name);
  void SaveStory(FileManager& files, int index, const std::string& file_name);
  // Appends the story's JSON text to text, as a save writes it.
  static void WriteStory(d_Story& story, std::string& text);
  // Reads a story text, repaired and set up as a load does, over story, which may hold an
  // earlier text: a text in the writer's layout is read in place, keeping the story's buffers;
  // any other into a new story. file names it in messages. Throws std::runtime_error for text
  // that is not a story, leaving story half read.
  static void ReadStory(std::string_view text, const std::string& file, std::unique_ptr<d_Story>& story);

  d_Game data_game;
  std::vector<std::unique_ptr<d_Story>> list_story;

 private:
  void MakeEmptySlots();
};

}  // namespace tidebook
