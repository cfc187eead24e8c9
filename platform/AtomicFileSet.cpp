/*
 * Gathers a thread's file writes and puts them in place together. The constructor makes the set
 * current, AtomicFile::Write feeds it through Add, and the destructor deletes temporaries still
 * pending. Sets nest through outer_, so they must close in reverse order of opening.
 */
#include "platform/AtomicFileSet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <stdexcept>

#include "platform/AtomicFile.h"

namespace tidebook {

namespace {
thread_local AtomicFileSet* open_set = nullptr;
}  // namespace

AtomicFileSet::AtomicFileSet() : outer_(open_set) { open_set = this; }

AtomicFileSet::~AtomicFileSet() {
  for (const auto& [temporary, path] : pending_) ::unlink(temporary.c_str());
  open_set = outer_;
}

AtomicFileSet* AtomicFileSet::Open() { return open_set; }

// A path added twice is renamed twice in this order, so the later content wins.
void AtomicFileSet::Add(const std::string& path, std::string_view content) {
  pending_.emplace_back(AtomicFile::WriteTemporary(path, content, false), path);
}

void AtomicFileSet::Commit() {
  // Closed first, so writes made by an observer do not join this set.
  open_set = outer_;
  if (pending_.empty()) return;
  const std::string first_folder = AtomicFile::FolderOf(pending_.front().second);
  const int folder = ::open(first_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = folder >= 0 && ::syncfs(folder) == 0;
  // Kept before close can change errno.
  const int error = errno;
  if (folder >= 0) ::close(folder);
  if (!synced) throw std::runtime_error("cannot sync the files of " + first_folder + ": " + std::strerror(error));
  std::set<std::string> folders;
  // Taken out of pending_, so the destructor leaves them alone; the catch below deletes those not
  // yet renamed.
  std::vector<std::pair<std::string, std::string>> renaming = std::move(pending_);
  pending_.clear();
  for (std::size_t i = 0; i < renaming.size(); ++i) {
    try {
      AtomicFile::ReplaceWith(renaming[i].first, renaming[i].second);
    } catch (...) {
      for (std::size_t rest = i + 1; rest < renaming.size(); ++rest) ::unlink(renaming[rest].first.c_str());
      throw;
    }
    folders.insert(AtomicFile::FolderOf(renaming[i].second));
  }
  for (const std::string& each : folders) AtomicFile::SyncFolder(each);
  if (AtomicFile::write_observer_) {
    for (const auto& [temporary, path] : renaming) AtomicFile::write_observer_(path);
  }
}

}  // namespace tidebook
