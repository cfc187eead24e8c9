#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tidebook {

class DataController;
class d_Story;

// Whether the current story survives saving and loading: the story as the operation saved it
// (or, for one that saved nothing, as a save would write it now) is encrypted and decrypted as
// the file service does and read into a story kept from the last check (a load over it comes
// out as a load into a fresh one), which must hold the same stored fields as
// the story in memory: then the file holds exactly the story in memory, and the story reads
// back into itself. Only a difference is written out as text, to name the first key where it
// is. Neither story's derived texts are prepared for the comparison: dictionaries compare as
// dictionaries. A text read once is not read again while it stays the same: reading is the same every
// time for the same text, so the story it gave is compared again. One check keeps its buffers
// from story to story.
class SaveReloadCheck {
 public:
  SaveReloadCheck();
  ~SaveReloadCheck();

  // The problem, naming the first key that differs; none when everything compares equal.
  std::optional<std::string> Check(DataController& controller, bool operation_saved);

  // The path of the first key at which two record JSON texts differ ("data_sail.cur_event.state",
  // "list_crew[2].lv"); none when they are equal.
  static std::optional<std::string> FirstDifference(const std::string& expected, const std::string& actual);

 private:
  std::string saved_;       // the text being checked, unless read where the file service keeps it
  std::string sealed_;      // that text encrypted as the file service stores it
  std::optional<std::string> opened_;  // and decrypted again: the text reloaded_ was read from
  // Reads opened_ over reloaded_, which keeps its buffers from check to check.
  void Reload(int slot);

  std::unique_ptr<d_Story> reloaded_;
  bool reloaded_empty_ = false;  // the text left the slot empty
  std::string in_memory_;   // the story in memory as text, written only to name a difference
};

}  // namespace tidebook
