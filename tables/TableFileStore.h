#pragma once

#include <optional>
#include <stdexcept>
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
  virtual void DeleteFile(const std::string& file_name) {
    throw std::logic_error("this table store cannot remove " + file_name);
  }

  // A file exactly as stored (none when it does not exist) and putting it back so, for undoing
  // a set of writes that failed part-way. A store whose writes are deterministic may use the text.
  virtual std::optional<std::string> LoadStored(const std::string& file_name) { return LoadFile(file_name); }
  virtual void RestoreStored(const std::optional<std::string>& stored, const std::string& file_name) {
    if (stored) {
      SaveFile(*stored, file_name);
    } else {
      DeleteFile(file_name);
    }
  }
};

}  // namespace tidebook
