/*
 * Checks that PreferenceStore keeps integers across instances and recovers from a file it cannot
 * read. Reloads are imitated by building a second store on the same path, and each test works in
 * its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/PreferenceStore.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

TEST(PreferenceStore, ValuesSurviveAReload) {
  TempFolder home;
  ScopedEnv env("TIDEBOOK_HOME", home.path());
  PreferenceStore& store = PreferenceStore::Current();
  EXPECT_EQ(store.FilePath(), home / "prefs.json");
  EXPECT_EQ(store.GetInt("Copy_RresourceTable0.1.0", -7), -7);
  store.SetInt("Copy_RresourceTable0.1.0", 1);
  // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
  // before the minus applies.
  store.SetInt("Splash_screen", -2147483647 - 1);
  store.SetInt("gone", 5);
  store.DeleteKey("gone");

  PreferenceStore reopened(home / "prefs.json");
  EXPECT_EQ(reopened.GetInt("Copy_RresourceTable0.1.0"), 1);
  EXPECT_EQ(reopened.GetInt("Splash_screen"), -2147483647 - 1);
  EXPECT_TRUE(reopened.HasKey("Splash_screen"));
  EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST(PreferenceStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // In order: a cut-off object, a list at the top level, a text value, and a number beyond 32
  // bits.
  for (const char* broken : {"{\"a\":1", "[1,2]", "{\"a\":\"text\"}", "{\"a\":99999999999}"}) {
    TempFolder home;
    AtomicFile::Write(home / "prefs.json", broken);
    PreferenceStore store(home / "prefs.json");
    EXPECT_FALSE(store.HasKey("a")) << broken;
    store.SetInt("b", 2);

    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        ++kept;
        // The copy set aside must still hold the original bytes after the new store has saved.
        EXPECT_EQ(AtomicFile::Read(entry.path().string()), broken);
      }
    }
    EXPECT_EQ(kept, 1) << broken;
    EXPECT_EQ(PreferenceStore(home / "prefs.json").GetInt("b"), 2);
  }
}

}  // namespace
}  // namespace tidebook
