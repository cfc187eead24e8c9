/*
 * Chooses and starts background music and creates short-lived effect players. Awake registers the
 * player templates, creates the music player and sorts the known music clips into port and sea
 * lists, so it must run before music is played. An effect goes from a trimmed name through the
 * clip cache to a new object, whose OneShotSoundPlayer plays it and removes that object.
 */
#include "services/SoundManager.h"

#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/ViewRegistry.h"
#include "engine/core/World.h"
#include "platform/PlatformLog.h"
#include "services/LoopSoundPlayer.h"
#include "services/OneShotSoundPlayer.h"
#include "services/utility/GameUtility.h"

namespace tidebook {

namespace {

// Kept outside the class instance, so the sources can be set before a manager exists and read by
// players without one.
std::function<float()> bgm_volume_source;
std::function<float()> sfx_volume_source;

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but whitespace ends here, because substr starting at npos would throw.
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

void RegisterPlayerTemplates() {
  ViewRegistry& views = ViewRegistry::Instance();
  // A template already registered under this path is kept, so running this again changes nothing.
  if (!views.Has(SoundManager::kOneShotSoundPath)) {
    views.Register(SoundManager::kOneShotSoundPath, [](GameObject& view) {
      // SoundPlayer is added first, so it is already there when OneShotSoundPlayer's Awake looks
      // for one before adding its own.
      view.AddComponent<SoundPlayer>();
      view.AddComponent<OneShotSoundPlayer>();
    });
  }
  if (!views.Has(SoundManager::kLoopSoundPath)) {
    views.Register(SoundManager::kLoopSoundPath, [](GameObject& view) {
      view.AddComponent<SoundPlayer>();
      view.AddComponent<LoopSoundPlayer>();
    });
  }
}

}  // namespace

void SoundManager::SetVolumeSource(std::function<float()> bgm_volume, std::function<float()> sfx_volume) {
  bgm_volume_source = std::move(bgm_volume);
  sfx_volume_source = std::move(sfx_volume);
}

float SoundManager::BgmVolume() { return bgm_volume_source ? bgm_volume_source() : 1.0f; }

float SoundManager::SfxVolume() { return sfx_volume_source ? sfx_volume_source() : 1.0f; }

void SoundManager::Awake() {
  Singleton<SoundManager>::Awake();
  // A duplicate stops here, with BGM_Player still null and its music lists empty.
  if (_instance != this) return;
  RegisterPlayerTemplates();
  BGM_Player = &gameObject().CreateChild("BGM_Player").AddComponent<MusicPlayer>();
  RefreshMusicLists();
}

void SoundManager::RefreshMusicLists() {
  List_Port_BGM.clear();
  List_Sail_BGM.clear();
  const AudioSystem* audio = AudioSystem::Current();
  // Without an audio system both lists stay empty; a later call can fill them.
  if (!audio) return;
  for (const std::string& path : audio->clips().Paths()) {
    const SoundClip* clip = audio->clips().Find(path);
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    if (path.rfind(kPortMusicPrefix, 0) == 0) List_Port_BGM.push_back(clip);
    if (path.rfind(kSailMusicPrefix, 0) == 0) List_Sail_BGM.push_back(clip);
  }
}

const SoundClip* SoundManager::PickClip(const std::vector<const SoundClip*>& clips) {
  if (clips.empty()) return nullptr;
  // Random excludes its upper bound, so three clips give an index from 0 to 2.
  return clips[static_cast<std::size_t>(GameUtility::Random(0, static_cast<std::int32_t>(clips.size())))];
}

void SoundManager::PlayMusicFrom(const std::vector<const SoundClip*>& list) {
  const SoundClip* clip = PickClip(list);
  if (!clip) {
    PlatformLog::Warning("no music to play: the music list is empty");
    return;
  }
  BGM_Player->Play(clip, BgmVolume());
}

void SoundManager::Play_Port_BGM() {
  // Repeated calls leave the current track running; a new one is drawn on the first call or after
  // sea music. The flag is set before the list is checked, so an empty list warns once and not on
  // every call.
  if (BGM_Lobby) return;
  BGM_Lobby = true;
  BGM_Sail = false;
  PlayMusicFrom(List_Port_BGM);
}

void SoundManager::Play_Sail_BGM() {
  if (BGM_Sail) return;
  BGM_Sail = true;
  BGM_Lobby = false;
  PlayMusicFrom(List_Sail_BGM);
}

const SoundClip* SoundManager::Get_NodeSound(const std::string& name) {
  if (const auto cached = Dic_InterfaceSound.find(name); cached != Dic_InterfaceSound.end()) return cached->second;
  const SoundClip* clip = AudioSystem::FindClip(kNodeSoundFolder + name);
  // Failed lookups are not cached, so a clip that becomes available later can still be found.
  if (clip) Dic_InterfaceSound.emplace(name, clip);
  return clip;
}

void SoundManager::Play_OneShot(const std::string& name) {
  if (const SoundClip* clip = Get_NodeSound(Trimmed(name))) PlayOnce(clip);
}

void SoundManager::PlayOnce(const SoundClip* clip) {
  if (!clip) return;
  if (OneShotSoundPlayer* player = Get_OneShotSoundPlayer()) player->Init(clip);
}

OneShotSoundPlayer* SoundManager::Get_OneShotSoundPlayer() {
  // Once the template has been seen the flag stays true, and later calls skip the registry check.
  Cache_OneShot = Cache_OneShot || ViewRegistry::Instance().Has(kOneShotSoundPath);
  if (!Cache_OneShot) return nullptr;
  GameObject* view = ViewRegistry::Instance().Instantiate(kOneShotSoundPath, gameObject().world(), &gameObject());
  return view ? view->GetComponent<OneShotSoundPlayer>() : nullptr;
}

LoopSoundPlayer* SoundManager::Get_LoopSoundPlayer() {
  Cache_Loop = Cache_Loop || ViewRegistry::Instance().Has(kLoopSoundPath);
  if (!Cache_Loop) return nullptr;
  GameObject* view = ViewRegistry::Instance().Instantiate(kLoopSoundPath, gameObject().world(), &gameObject());
  return view ? view->GetComponent<LoopSoundPlayer>() : nullptr;
}

// Needs the music player that Awake creates.
void SoundManager::ChangeBGMVolume() { BGM_Player->SetVolume(BgmVolume()); }

void SoundManager::ChangeSFXVolume() {
  // A handler must not add or remove entries of this vector while it runs, since that could
  // invalidate the loop's iterators.
  for (const auto& handler : change_sfx_volume_handler) handler();
}

}  // namespace tidebook
