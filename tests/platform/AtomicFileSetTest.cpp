/*
 * Checks that file writes made while a set object is alive are held back until it is committed,
 * and dropped if it goes out of scope first. The tests never pass the set to the writer: its
 * lifetime alone changes what a write does, which is why each set sits in its own block.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

// Directory order is unspecified, so callers compare a count or a single name.
std::vector<std::string> Leftovers(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(AtomicFileSet, NothingIsReplacedUntilTheSetIsCommittedAndThenEveryFileIs) {
  const testing::TempFolder folder;
  const std::string a = folder.path() + "/a.csv", b = folder.path() + "/b.csv";
  // Written before the set and the observer exist, so it lands at once and is not among the
  // observed paths.
  AtomicFile::Write(a, "old a");
  std::vector<std::string> observed;
  AtomicFile::SetWriteObserver([&](const std::string& path) { observed.push_back(path); });
  {
    AtomicFileSet set;
    AtomicFile::Write(a, "new a");
    AtomicFile::Write(b, "new b");
    EXPECT_EQ(AtomicFile::Read(a), "old a");
    EXPECT_FALSE(AtomicFile::Exists(b));
    set.Commit();
  }
  // The observer refers to a local vector and must not outlive it.
  AtomicFile::SetWriteObserver(nullptr);
  EXPECT_EQ(AtomicFile::Read(a), "new a");
  EXPECT_EQ(AtomicFile::Read(b), "new b");
  // Each path is reported once, under its final name and in the order of the writes.
  EXPECT_EQ(observed, (std::vector<std::string>{a, b}));
  EXPECT_EQ(Leftovers(folder.path()).size(), 2u) << "no temporary file is left";
}

TEST(AtomicFileSet, ASetLeftWithoutCommitLeavesTheOldFilesAndNoTemporaries) {
  const testing::TempFolder folder;
  const std::string a = folder.path() + "/a.csv";
  AtomicFile::Write(a, "old a");
  {
    AtomicFileSet set;
    AtomicFile::Write(a, "new a");
  }
  EXPECT_EQ(AtomicFile::Read(a), "old a");
  EXPECT_EQ(Leftovers(folder.path()), (std::vector<std::string>{"a.csv"}));
  AtomicFile::Write(a, "after");
  EXPECT_EQ(AtomicFile::Read(a), "after") << "writes outside a set are immediate again";
}

}  // namespace
}  // namespace tidebook
