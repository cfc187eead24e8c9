#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/utility/Singleton.h"

namespace tidebook {

class LoopSoundPlayer;
class MusicPlayer;
class OneShotSoundPlayer;
class SoundClip;

// Port and sea music on the one music player, and short-lived effect players.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr const char* kLoopSoundPath = "Prefabs/Sound/LoopSound";
  static constexpr const char* kOneShotSoundPath = "Prefabs/Sound/OneShotSound";
  static constexpr const char* kNodeSoundFolder = "Sound/Node/";
  static constexpr const char* kPortMusicPrefix = "Sound/BGM/Port_";
  static constexpr const char* kSailMusicPrefix = "Sound/BGM/Sail_";

  MusicPlayer* BGM_Player = nullptr;
  std::vector<const SoundClip*> List_Port_BGM;
  std::vector<const SoundClip*> List_Sail_BGM;
  std::map<std::string, const SoundClip*> Dic_InterfaceSound;
  bool Cache_Loop = false;
  bool Cache_OneShot = false;
  bool BGM_Lobby = false;
  bool BGM_Sail = false;
  std::vector<std::function<void()>> change_sfx_volume_handler;

  // The volumes live in the system record, which the game controller owns above the services;
  // the frame tells the manager where to read them. Without a source both are 1.
  static void SetVolumeSource(std::function<float()> bgm_volume, std::function<float()> sfx_volume);
  static float BgmVolume();
  static float SfxVolume();

  void Awake() override;
  void Play_Port_BGM();
  void Play_Sail_BGM();
  void Play_OneShot(const std::string& name);
  const SoundClip* Get_NodeSound(const std::string& name);
  OneShotSoundPlayer* Get_OneShotSoundPlayer();
  LoopSoundPlayer* Get_LoopSoundPlayer();
  void ChangeBGMVolume();
  void ChangeSFXVolume();
  // A clip drawn uniformly from the list; none for an empty list.
  static const SoundClip* PickClip(const std::vector<const SoundClip*>& clips);
  // Plays a clip once on a new one-shot player (the interface components use it).
  void PlayOnce(const SoundClip* clip);
  // The music clips now known to the audio system: the lists are filled from it.
  void RefreshMusicLists();

 private:
  void PlayMusicFrom(const std::vector<const SoundClip*>& list);
};

}  // namespace tidebook
