#pragma once

#include <optional>
#include <string>

namespace tidebook {

class DataController;

// Whether the current story survives saving and loading: the story is written to record JSON,
// encrypted and decrypted as the file service does, read into a fresh story and written again;
// both texts must be the same. After an operation that saves, the story's file must also hold
// exactly the story in memory. A text already proven to read back into itself is not read
// again: reading is the same every time for the same text. One check keeps its buffers from
// story to story.
class SaveReloadCheck {
 public:
  // The problem, naming the first key that differs; none when everything compares equal.
  std::optional<std::string> Check(DataController& controller, bool operation_saved);

  // The path of the first key at which two record JSON texts differ ("data_sail.cur_event.state",
  // "list_crew[2].lv"); none when they are equal.
  static std::optional<std::string> FirstDifference(const std::string& expected, const std::string& actual);

 private:
  std::string in_memory_;
  std::string reloaded_;
  std::string proven_;  // the last text that read back into itself
};

}  // namespace tidebook
