/*
 * Exercises whole-file writes, reads, removal and setting a damaged file aside, using real files
 * in a temporary folder. Failures are provoked for real, by a lowered process limit or a missing
 * folder, and the tests then check that the old content survives, that the error names the path
 * and that no extra file stays behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/SettableClock.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

using testing::TempFolder;

// Counts directory entries without descending, so a leftover temporary file shows up as a count
// above 1.
int FilesIn(const std::string& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// Lowers the largest file this process may write, as a full disk would stop a write midway.
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process. It is ignored before
  // the limit drops, so the write reports an error instead. Only the soft limit is lowered,
  // because an unprivileged process could not raise the hard one again.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // The limit goes back up before the signal regains its old handler.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit saved_ {};
  void (*previous_handler_)(int) = nullptr;
};

TEST(AtomicFile, WritesReplacesReadsAndRemoves) {
  TempFolder folder;
  const std::string path = folder / "save";
  // A missing file reads as an empty optional, not as an error.
  EXPECT_FALSE(AtomicFile::Read(path).has_value());
  AtomicFile::Write(path, "first");
  // The length is given because a plain literal would end at the zero byte: 6 letters, the zero
  // and 11 more characters make 18.
  AtomicFile::Write(path, std::string("second\0with a zero", 18));
  EXPECT_EQ(AtomicFile::Read(path), std::string("second\0with a zero", 18));
  EXPECT_EQ(FilesIn(folder.path()), 1) << "no temporary file is left behind";
  AtomicFile::Remove(path);
  EXPECT_FALSE(AtomicFile::Exists(path));
  EXPECT_NO_THROW(AtomicFile::Remove(path));
}

TEST(AtomicFile, AWriteThatFailsMidwayKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder / "save";
  AtomicFile::Write(path, "the good old content");
  {
    FileSizeLimit limit(4096);
    try {
      // 100000 bytes against a limit of 4096, so the write cannot finish.
      AtomicFile::Write(path, std::string(100000, 'x'));
      FAIL() << "the write should have failed";
    } catch (const std::runtime_error& failure) {
      EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
    }
  }
  // Read after the block, once the normal limit is back.
  EXPECT_EQ(AtomicFile::Read(path), "the good old content");
  EXPECT_EQ(FilesIn(folder.path()), 1);
}

TEST(AtomicFile, AWriteIntoAMissingFolderThrowsWithThePath) {
  TempFolder folder;
  const std::string path = folder / "missing/save";
  try {
    AtomicFile::Write(path, "text");
    FAIL() << "the write should have failed";
  } catch (const std::runtime_error& failure) {
    EXPECT_NE(std::string(failure.what()).find(path), std::string::npos);
    EXPECT_NE(std::string(failure.what()).find("No such file"), std::string::npos) << failure.what();
  }
}

TEST(AtomicFile, KeepAsideNamesTheCopyByLocalTimeAndNeverOverwrites) {
  TempFolder folder;
  // Both copies below get the same time stamp from this clock, which forces the name clash that
  // the "-2" suffix resolves.
  SettableClock clock(std::chrono::system_clock::now());
  Clock::SetCurrent(&clock);
  const std::string path = folder / "save_game";
  AtomicFile::Write(path, "one");
  const std::string first = AtomicFile::KeepAside(path);
  AtomicFile::Write(path, "two");
  const std::string second = AtomicFile::KeepAside(path);
  // The clock is a local object, so the global pointer to it is cleared before the test ends.
  Clock::SetCurrent(nullptr);

  EXPECT_EQ(first, path + ".corrupt-" + clock.LocalStamp());
  EXPECT_EQ(second, first + "-2");
  EXPECT_EQ(AtomicFile::Read(first), "one");
  EXPECT_EQ(AtomicFile::Read(second), "two");
  // The file is moved, not copied: nothing is left under the original name.
  EXPECT_FALSE(AtomicFile::Exists(path));
}

}  // namespace
}  // namespace tidebook
