/*
 * Checks that sounds are made on first use, once per recipe, and kept in a cache folder that later
 * libraries read. Each test gets a temporary folder with a manifest and a short tune, and
 * libraries opened on the same folder stand for successive starts of the program. The Synthesised
 * count tells a sound that was made from one that was read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundLibrary.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

constexpr int kRate = 22050;

class SoundCacheTest : public ::testing::Test {
 protected:
  // Three paths but two recipes: both effect paths name "tap", which is why a full warm-up counts
  // 2. The streams close when the constructor ends, so the files are complete before a test reads
  // them.
  SoundCacheTest() {
    std::ofstream manifest(Manifest());
    manifest << "Sound/UI/Button effect tap\nSound/Node/Tap effect tap\nSound/BGM/Short tune short.notes\n";
    std::ofstream tune(folder_.path() + "/short.notes");
    tune << "tempo 120\nloop 2\ntrack a mallet 1\n  C5:1 E5+G5:1\n";
  }
  std::string Manifest() const { return folder_.path() + "/clips.txt"; }
  SoundCache Cache() const { return SoundCache(folder_.path() + "/Sounds"); }
  SoundLibrary Library() const { return SoundLibrary::FromManifest(Manifest(), kRate, Cache()); }

  testing::TempFolder folder_;
};

TEST_F(SoundCacheTest, NamingTheClipsMakesNoneAndAFirstUseMakesItsRecipeOnce) {
  const SoundLibrary library = Library();
  EXPECT_EQ(library.Synthesised(), 0);
  // Must be asked before samples(), because reading the samples is what makes the clip.
  EXPECT_FALSE(library.Find("Sound/UI/Button")->made());
  EXPECT_GT(library.Find("Sound/UI/Button")->samples().size(), 0u);
  EXPECT_EQ(library.Find("Sound/Node/Tap")->samples(), library.Find("Sound/UI/Button")->samples());
  EXPECT_EQ(library.Synthesised(), 1) << "two paths, one recipe";
}

TEST_F(SoundCacheTest, ASecondStartReadsEverySoundFromTheCacheAndABrokenFileIsMadeAgain) {
  // Stays false throughout, so the warm-up is never told to stop early.
  std::atomic<bool> stop{false};
  const SoundLibrary first = Library();
  first.MakeAll(stop);
  EXPECT_EQ(first.Synthesised(), 2);
  // The warm-up only fills the cache: nothing it made is held until a clip is used.
  EXPECT_FALSE(first.Find("Sound/BGM/Short")->made());

  const SoundLibrary second = Library();
  second.MakeAll(stop);
  EXPECT_EQ(second.Synthesised(), 0);
  EXPECT_EQ(second.Find("Sound/BGM/Short")->samples(), first.Find("Sound/BGM/Short")->samples());

  // Cuts the cached files to 20 bytes so that none can be read back whole. Both recipes are
  // damaged, but only the tune is asked for below, so the count rises to 1 and not 2.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path() + "/Sounds")) {
    std::filesystem::resize_file(entry.path(), 20);
  }
  const SoundLibrary third = Library();
  EXPECT_EQ(third.Find("Sound/BGM/Short")->samples(), first.Find("Sound/BGM/Short")->samples());
  EXPECT_EQ(third.Synthesised(), 1);
}

TEST_F(SoundCacheTest, WithoutACacheTheWarmUpHoldsWhatItMakesForTheFirstUse) {
  std::atomic<bool> stop{false};
  // No cache is passed, so the warm-up has nowhere on disk to leave its work.
  const SoundLibrary library = SoundLibrary::FromManifest(Manifest(), kRate);
  library.MakeAll(stop);
  EXPECT_EQ(library.Synthesised(), 2);
  EXPECT_GT(library.Find("Sound/UI/Button")->samples().size(), 0u);
  EXPECT_GT(library.Find("Sound/BGM/Short")->samples().size(), 0u);
  // Still 2 after both clips were read: the samples came from the warm-up and were not made again.
  EXPECT_EQ(library.Synthesised(), 2);
}

TEST_F(SoundCacheTest, ASilentLibraryNamesTheSameClipsAndMakesNone) {
  const SoundLibrary silent = SoundLibrary::FromManifest(Manifest(), kRate, Cache(), SoundLibrary::Making::Silence);
  EXPECT_EQ(silent.Paths(), Library().Paths());
  EXPECT_TRUE(silent.Find("Sound/BGM/Short")->samples().empty());
  EXPECT_EQ(silent.Synthesised(), 0);
  // The ordinary library opened above for its paths uses the same folder, so this also shows that
  // loading a manifest writes nothing to the cache.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/Sounds"));
}

TEST_F(SoundCacheTest, AChangedScoreIsANewRecipe) {
  // The key depends on the recipe text and on the sample rate. A tempo changed from 120 to 90, or
  // a rate from 22050 to 44100, gives another key, so an outdated file is not taken for the new
  // sound.
  EXPECT_NE(SoundCache::Key("tune short.notes\ntempo 120", kRate), SoundCache::Key("tune short.notes\ntempo 90", kRate));
  EXPECT_NE(SoundCache::Key("effect tap", kRate), SoundCache::Key("effect tap", 44100));
}

}  // namespace
}  // namespace tidebook
