/*
 * Plays synthesised clips through a real mixer and compares the players' own account with what
 * SDL_mixer reports for each channel. Sound players take a free channel while playing, whereas the
 * music player fades between channels 0 and 1. Playing time and fades advance with World ticks, so
 * the tests count frames instead of waiting. The last test takes the driver away and checks that
 * the same calls still work without sound.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<SoundClip> Clip(const char* path, const char* effect) {
  // The samples are rendered from the effect's name at the device's own rate, so none are read
  // from a sound file.
  return std::make_shared<SoundClip>(
      path, SoundClip::ToPcm(EffectSynth::Render(effect, AudioDevice::kSampleRate)),
      AudioDevice::kSampleRate);
}

// Headless runs use the dummy driver: a real mixer with channels and volumes, nothing heard.
class AudioPlayerTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(device.open()) << "the dummy audio driver should open"; }

  // Declared before the world, so the world and its players are destroyed while the device still
  // exists.
  AudioDevice device;
  World world;
  std::shared_ptr<SoundClip> bell = Clip("Sound/Node/Bell", "bell");
  std::shared_ptr<SoundClip> tap = Clip("Sound/UI/Button", "tap");
};

TEST_F(AudioPlayerTest, AnEffectVolumeChangeReachesNewPlayersNotARunningLoop) {
  auto& loop = world.CreateObject("loop").AddComponent<SoundPlayer>();
  loop.SetClip(bell.get());
  loop.SetLoop(true);
  loop.SetVolume(0.8f);
  loop.Play();
  const int loop_channel = loop.Channel();
  // The first channels are set aside for music, so an effect has to land at or above
  // kMusicChannels.
  ASSERT_GE(loop_channel, AudioDevice::kMusicChannels);
  // The effect volume goes to 0: the next player is made with it, the loop keeps its own.
  auto& next = world.CreateObject("next").AddComponent<SoundPlayer>();
  next.SetClip(tap.get());
  next.SetVolume(0.0f);
  next.Play();
  ASSERT_GE(next.Channel(), 0);
  EXPECT_NE(next.Channel(), loop_channel);
  // A volume of -1 makes Mix_Volume report the level without changing it.
  EXPECT_EQ(Mix_Volume(next.Channel(), -1), 0);
  EXPECT_EQ(Mix_Volume(loop_channel, -1), 102);  // 0.8 of the mixer's 128
  EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(AudioPlayerTest, AStoppedPlayerNeverTouchesTheChannelItGaveUp) {
  auto& first = world.CreateObject("first").AddComponent<SoundPlayer>();
  first.SetClip(bell.get());
  first.Play();
  const int channel = first.Channel();
  first.Stop();
  auto& second = world.CreateObject("second").AddComponent<SoundPlayer>();
  second.SetClip(bell.get());
  second.SetVolume(0.5f);
  second.Play();
  ASSERT_EQ(second.Channel(), channel);  // the mixer hands out the freed channel again
  // The first player no longer owns the channel. If it still reached it, the volume would become
  // 128 and the sound would stop; instead the second player's 0.5 × 128 = 64 remains.
  first.SetVolume(1.0f);
  first.Stop();
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  EXPECT_EQ(Mix_Playing(channel), 1);
  world.Destroy(second.gameObject());
  EXPECT_EQ(Mix_Playing(channel), 0);  // a player's sound ends with its object
}

TEST_F(AudioPlayerTest, AOneShotIsOverAfterItsClipsLengthOfGameTime) {
  auto& shot = world.CreateObject("shot").AddComponent<SoundPlayer>();
  shot.SetClip(tap.get());
  shot.Play();
  EXPECT_TRUE(shot.IsPlaying());
  // Eight frames are 0.133 s, short of the clip's 0.15 s; two more make 0.167 s.
  for (int i = 0; i < 8; ++i) world.Tick(kFrame);
  EXPECT_TRUE(shot.IsPlaying());
  for (int i = 0; i < 2; ++i) world.Tick(kFrame);
  EXPECT_FALSE(shot.IsPlaying());  // 0.15 s have passed
}

TEST_F(AudioPlayerTest, MusicCrossfadesOnGameTimeAndTakesItsVolumeAtOnce) {
  auto& music = world.CreateObject("music").AddComponent<MusicPlayer>();
  // The first clip goes to channel 1. It starts at 0 and reaches 0.5 × 128 = 64 after 0.5 s, which
  // is 30 frames.
  music.Play(bell.get(), 0.5f, 0.5);
  EXPECT_EQ(music.clip(), bell.get());
  EXPECT_EQ(music.ChannelVolume(1), 0);
  for (int i = 0; i < 30; ++i) world.Tick(kFrame);
  EXPECT_EQ(music.ChannelVolume(1), 64);
  EXPECT_EQ(Mix_Volume(1, -1), 64);
  // No tick lies between this call and the check, so the new volume must reach the mixer inside
  // SetVolume.
  music.SetVolume(1.0f);
  EXPECT_EQ(Mix_Volume(1, -1), 128);

  // The same clip again keeps running; another one fades in while the first fades out.
  music.Play(bell.get(), 1.0f);
  EXPECT_EQ(Mix_Playing(1), 1);
  music.Play(tap.get(), 1.0f, 0.5);
  EXPECT_EQ(music.clip(), tap.get());
  // 15 of 30 frames is half the fade, so both channels stand near 64; the tolerance of 2 covers
  // rounding.
  for (int i = 0; i < 15; ++i) world.Tick(kFrame);
  EXPECT_NEAR(music.ChannelVolume(0), 64, 2);
  EXPECT_NEAR(music.ChannelVolume(1), 64, 2);
  // One frame more than the remaining 15, so the fade is surely over and the old channel has been
  // stopped.
  for (int i = 0; i < 16; ++i) world.Tick(kFrame);
  EXPECT_EQ(Mix_Playing(1), 0);
  EXPECT_EQ(Mix_Volume(0, -1), 128);

  music.Stop(0.0);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(AudioPlayerTest, TheBackgroundHoldsMusicAndLoopsAndTheForegroundResumesThem) {
  auto& music = world.CreateObject("music").AddComponent<MusicPlayer>();
  // Without a fade the music is at full volume on channel 1 from the start.
  music.Play(bell.get(), 1.0f, 0.0);
  auto& loop = world.CreateObject("loop").AddComponent<SoundPlayer>();
  loop.SetClip(tap.get());
  loop.SetLoop(true);
  loop.Play();
  world.Pause(true);
  EXPECT_EQ(Mix_Paused(1), 1);
  EXPECT_EQ(Mix_Paused(loop.Channel()), 1);
  world.Pause(false);
  EXPECT_EQ(Mix_Paused(1), 0);
  EXPECT_EQ(Mix_Paused(loop.Channel()), 0);
}

TEST(AudioDevice, WithNoDriverTheGameRunsSilent) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The inner scope ends the device, world and players before the variable is put back.
    AudioDevice device;
    EXPECT_FALSE(device.open());
    EXPECT_FALSE(AudioDevice::Available());
    World world;
    auto clip = Clip("Sound/UI/Button", "tap");
    EXPECT_EQ(clip->Chunk(), nullptr);
    auto& player = world.CreateObject("p").AddComponent<SoundPlayer>();
    player.SetClip(clip.get());
    player.Play();
    // No channel was given, yet the player counts as playing, so code waiting for the sound to end
    // behaves as usual.
    EXPECT_EQ(player.Channel(), -1);
    EXPECT_TRUE(player.IsPlaying());  // the game's timing does not depend on hearing it
    auto& music = world.CreateObject("m").AddComponent<MusicPlayer>();
    music.Play(clip.get(), 1.0f);
    music.SetVolume(0.3f);
    EXPECT_TRUE(music.IsPlaying());
  }
  // Other tests in the process need the previous driver. A variable that was not set is removed
  // again, as an empty one is not the same.
  if (previous) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace tidebook
