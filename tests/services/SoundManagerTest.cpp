/*
 * Exercises music choice, volumes, one-shot sounds and looping players in a small world. The
 * manager reads its volumes through callbacks onto the fixture's bgm and sfx fields, so a test
 * changes a field and then calls the matching change method. The players it makes are children of
 * its own object, so counting children shows whether a sound has started or ended.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/ActivateSound.h"
#include "services/LoopSoundPlayer.h"
#include "services/SoundManager.h"

namespace tidebook {
namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    SoundManager::ResetForNewWorld();
    // The callbacks are in place before I() fetches the manager.
    SoundManager::SetVolumeSource([this] { return bgm; }, [this] { return sfx; });
    sounds = SoundManager::I();
  }
  ~SoundManagerTest() override {
    // The callbacks hold this and are stored statically, so they must be dropped before the
    // fixture's fields go away.
    SoundManager::SetVolumeSource(nullptr, nullptr);
    SoundManager::ResetForNewWorld();
  }

  int CountLoopPlayers() const {
    int count = 0;
    for (const auto& child : sounds->gameObject().children()) {
      // A destroyed child can still be in the list, so it must not be counted.
      if (!child->IsDestroyed() && child->GetComponent<LoopSoundPlayer>()) ++count;
    }
    return count;
  }

  static AudioSystem& Audio() {
    // One audio system serves all tests and lives until the program ends. The audio member calls
    // this before the constructor body runs, so the system exists before the manager is fetched.
    static AudioSystem audio;
    return audio;
  }

  float bgm = 1.0f;
  float sfx = 1.0f;
  World world;
  const AudioSystem& audio = Audio();
  SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, PortMusicStartsOnceAndAReturnFromSeaPicksAgain) {
  ASSERT_FALSE(sounds->List_Port_BGM.empty());
  ASSERT_FALSE(sounds->List_Sail_BGM.empty());
  sounds->Play_Port_BGM();
  const SoundClip* first = sounds->BGM_Player->clip();
  ASSERT_NE(first, nullptr);
  sounds->Play_Port_BGM();
  EXPECT_EQ(sounds->BGM_Player->clip(), first);
  sounds->Play_Sail_BGM();
  EXPECT_TRUE(sounds->BGM_Sail);
  EXPECT_FALSE(sounds->BGM_Lobby);
  sounds->Play_Port_BGM();
  EXPECT_TRUE(sounds->BGM_Lobby);
  // The new pick need not differ from the first clip, so only its presence is checked.
  EXPECT_NE(sounds->BGM_Player->clip(), nullptr);
}

TEST_F(SoundManagerTest, MusicVolumeChangesAtOnceButARunningLoopKeepsItsVolume) {
  sounds->Play_Port_BGM();
  bgm = 0.25f;
  sounds->ChangeBGMVolume();
  EXPECT_FLOAT_EQ(sounds->BGM_Player->volume(), 0.25f);

  LoopSoundPlayer* loop = sounds->Get_LoopSoundPlayer();
  ASSERT_NE(loop, nullptr);
  loop->Init(sounds->Get_NodeSound("Wave"));
  sfx = 0.0f;
  sounds->ChangeSFXVolume();
  // Effect volume is taken when a loop player is initialised: this one started at 1 and keeps it,
  // while the next one starts at 0.
  EXPECT_FLOAT_EQ(loop->audio_source->volume(), 1.0f);
  LoopSoundPlayer* next = sounds->Get_LoopSoundPlayer();
  next->Init(sounds->Get_NodeSound("Wave"));
  EXPECT_FLOAT_EQ(next->audio_source->volume(), 0.0f);
}

TEST_F(SoundManagerTest, EventSoundsAreFoundTrimmedAndMissingOnesPlayNothing) {
  EXPECT_NE(sounds->Get_NodeSound("Dice"), nullptr);
  // Counted after the lookup above, so the difference comes from the one-shot player alone.
  const std::size_t before = sounds->gameObject().children().size();
  sounds->Play_OneShot("  Dice ");
  EXPECT_EQ(sounds->gameObject().children().size(), before + 1);
  sounds->Play_OneShot("NoSuchSound");
  EXPECT_EQ(sounds->gameObject().children().size(), before + 1);
  EXPECT_EQ(sounds->Dic_InterfaceSound.count("NoSuchSound"), 0u) << "a missing sound is tried again later";
  // The one-shot player goes once its clip has played.
  for (int frame = 0; frame < 600; ++frame) world.Tick(1.0 / 60);
  // The loop above runs 600 frames of a sixtieth of a second, ten seconds, by which time the clip
  // has ended and its player is gone.
  EXPECT_EQ(sounds->gameObject().children().size(), before);
}

TEST_F(SoundManagerTest, ALoopingActivateSoundKeepsOnePlayer) {
  GameObject& object = world.CreateObject("rain");
  // Kept inactive while the component is filled in, so that it is first enabled with its loop flag
  // and sounds already set.
  object.SetActive(false);
  auto& sound = object.AddComponent<ActivateSound>();
  sound.loop = true;
  sound.List_Sound = {sounds->Get_NodeSound("Wave")};
  object.SetActive(true);
  // SetActive has already enabled the component, so this is a second OnEnable, and it must not add
  // another player.
  sound.OnEnable();
  EXPECT_EQ(CountLoopPlayers(), 1);
  object.SetActive(false);
  EXPECT_EQ(CountLoopPlayers(), 0);
}

}  // namespace
}  // namespace tidebook
