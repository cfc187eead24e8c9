/*
 * Replaces whole files by way of a temporary and a rename, and supplies the steps that
 * AtomicFileSet reuses. Write first looks for a set open on this thread and hands the content
 * over; otherwise it runs WriteTemporary, ReplaceWith and SyncFolder, then tells the observer.
 * That order matters: the content is on the disk before the final name points to it. System call
 * failures travel as system_error with their errno.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/AtomicFileSet.h"
#include "platform/Clock.h"

namespace tidebook {

namespace {

// A system_error keeps the cause, so a caller can tell a full disk from a read-only folder.
[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path, int error) {
  throw std::system_error(error, std::generic_category(), what + " " + path);
}

// Closes the descriptor on every path out, so a throwing write never leaks it.
class Descriptor {
 public:
  // The result of a failed open may be passed in as it is: callers test get(), and the destructor
  // skips a negative number.
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a delayed write error; it has to be seen before the rename.
  int Close() {
    const int result = ::close(fd_);
    // Forgotten even when close fails, so the destructor does not close the same number again,
    // which another thread may have been given by then.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view content, const std::string& temporary) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", temporary, errno);
    }
    // write may take only part of the content; the loop goes on with what is left.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

// "a/b.sav" gives "a", "b.sav" gives "." and "/b.sav" gives "/".
std::string AtomicFile::FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A rename changes the folder, not the file, so syncing the file alone would not make the new name
// survive a power cut.
void AtomicFile::SyncFolder(const std::string& folder) {
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) ThrowErrno("cannot open folder", folder, errno);
  if (::fsync(directory.get()) != 0) ThrowErrno("cannot sync folder", folder, errno);
}

void AtomicFile::Write(const std::string& path, std::string_view content) {
  // Until the set commits, Read still gives the old content of path, and the observer is told by
  // Commit instead.
  if (AtomicFileSet* set = AtomicFileSet::Open()) {
    set->Add(path, content);
    return;
  }
  ReplaceWith(WriteTemporary(path, content, true), path);
  SyncFolder(FolderOf(path));
  if (write_observer_) write_observer_(path);
}

std::string AtomicFile::WriteTemporary(const std::string& path, std::string_view content, bool sync) {
  // Beside the target, because rename cannot move a file to another file system.
  std::string temporary_name = path + ".tmp-XXXXXX";
  // mkostemp writes the chosen name over the X's, so it needs a writable buffer with a closing
  // null.
  std::vector<char> temporary(temporary_name.begin(), temporary_name.end());
  temporary.push_back('\0');
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) ThrowErrno("cannot create a temporary file for", path, errno);
  temporary_name = temporary.data();
  // The temporary exists from here on, so any failure deletes it before the error goes on to the
  // caller.
  try {
    WriteAll(file.get(), content, temporary_name);
    if (sync && ::fsync(file.get()) != 0) ThrowErrno("cannot sync", temporary_name, errno);
    // mkstemp makes the file private; saves are ordinary user files.
    if (::fchmod(file.get(), 0644) != 0) ThrowErrno("cannot set the mode of", temporary_name, errno);
    if (file.Close() != 0) ThrowErrno("cannot close", temporary_name, errno);
  } catch (...) {
    ::unlink(temporary_name.c_str());
    throw;
  }
  return temporary_name;
}

void AtomicFile::ReplaceWith(const std::string& temporary, const std::string& path) {
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, because unlink may overwrite errno.
    const int error = errno;
    ::unlink(temporary.c_str());
    ThrowErrno("cannot replace", path, error);
  }
}

std::vector<std::string> AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
  static constexpr std::string_view kMarker = ".tmp-";
  static constexpr std::size_t kSuffix = 6;  // what mkostemp puts in place of XXXXXX
  std::vector<std::string> removed;
  std::error_code error;
  // A folder that cannot be opened gives an empty result rather than an exception from the
  // constructor.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::size_t marker = name.rfind(kMarker);
    // The marker and six characters must end the name, with something before them:
    // "a.sav.tmp-Ab12Cd" has its marker at 5 and 5 + 5 + 6 = 16 characters, so it matches.
    if (marker == std::string::npos || marker == 0 || name.size() != marker + kMarker.size() + kSuffix) continue;
    if (!entry.is_regular_file(error)) continue;
    Remove(entry.path().string());
    removed.push_back(name);
  }
  return removed;
}

// An empty function turns observing off, since it is tested before each call.
void AtomicFile::SetWriteObserver(WriteObserver observer) { write_observer_ = std::move(observer); }

std::optional<std::string> AtomicFile::Read(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    // Only a missing file gives none. Other failures throw, so an unreadable file is not mistaken
    // for an absent one.
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("cannot open", path, errno);
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path, errno);
    }
    // Zero bytes mean the end of the file; an empty file therefore gives an empty string, not
    // none.
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

bool AtomicFile::Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

void AtomicFile::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno("cannot remove", path, errno);
}

std::string AtomicFile::KeepAside(const std::string& path) {
  const std::string base = path + ".corrupt-" + Clock::Current().LocalStamp();
  std::string aside = base;
  // rename would silently replace a file of that name, so a free one is sought: the second file
  // kept within the same second gets "-2", the next "-3".
  for (int counter = 2; Exists(aside); ++counter) aside = base + "-" + std::to_string(counter);
  if (::rename(path.c_str(), aside.c_str()) != 0) ThrowErrno("cannot keep aside", path, errno);
  return aside;
}

}  // namespace tidebook
