#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidebook {

// Whole-file access where a write either replaces the old file completely or leaves it as it
// was: the new content goes to a temporary file in the same folder, is flushed to the disk and
// then renamed over the old one. Failures throw std::runtime_error naming the path and errno.
class AtomicFile {
 public:
  static void Write(const std::string& path, std::string_view content);
  // The whole content, or none when the file does not exist.
  static std::optional<std::string> Read(const std::string& path);
  static bool Exists(const std::string& path);
  // Removes the file; a missing file is not an error.
  static void Remove(const std::string& path);
  // Renames a file that could not be used to path + ".corrupt-YYYYMMDD-HHMMSS" (local time,
  // a counter added when that name is taken) so nothing is lost; gives the new path.
  static std::string KeepAside(const std::string& path);

  // Removes the temporary files ("name.tmp-XXXXXX") a Write left in folder when the process
  // was killed before its rename; gives the names removed. Only safe while no Write runs.
  static std::vector<std::string> RemoveStaleTemporaries(const std::string& folder);

  // Called with the path after every completed Write; none by default. Lets a test count what
  // an operation really wrote.
  using WriteObserver = std::function<void(const std::string& path)>;
  static void SetWriteObserver(WriteObserver observer);

 private:
  friend class AtomicFileSet;
  // The content in a new temporary file beside path, flushed to the disk when sync is set;
  // gives the temporary's name.
  static std::string WriteTemporary(const std::string& path, std::string_view content, bool sync);
  static void ReplaceWith(const std::string& temporary, const std::string& path);
  static void SyncFolder(const std::string& folder);
  static std::string FolderOf(const std::string& path);

  static inline WriteObserver write_observer_;
};

}  // namespace tidebook
