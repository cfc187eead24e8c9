#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tidebook {

// Many files written as one set, flushed to the disk with one sync rather than two per file.
// While a set is open on a thread, AtomicFile::Write there puts the new content in a temporary
// file and defers the rest; Commit syncs the file system once, renames every file into place
// and syncs each folder once. A set closed without Commit leaves every old file as it was.
class AtomicFileSet {
 public:
  AtomicFileSet();
  AtomicFileSet(const AtomicFileSet&) = delete;
  AtomicFileSet& operator=(const AtomicFileSet&) = delete;
  ~AtomicFileSet();

  // The set open on this thread, or none.
  static AtomicFileSet* Open();

  void Add(const std::string& path, std::string_view content);
  // Throws std::runtime_error naming the path that failed; files renamed before it stay new.
  void Commit();

 private:
  std::vector<std::pair<std::string, std::string>> pending_;  // temporary, final path
  AtomicFileSet* outer_;
};

}  // namespace tidebook
