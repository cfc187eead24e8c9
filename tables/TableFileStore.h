#pragma once

#include <optional>
#include <string>

namespace tidebook {

// Where the table loader keeps its local copies. The file service implements it, so the
// tables never depend on the saved-state folder that sits above them.
class TableFileStore {
 public:
  virtual ~TableFileStore() = default;
  // The decrypted text of a local file, or none when the file does not exist.
  virtual std::optional<std::string> LoadFile(const std::string& file_name) = 0;
  // Writes the text encrypted, replacing the file atomically.
  virtual void SaveFile(const std::string& resource, const std::string& file_name) = 0;
};

}  // namespace tidebook
