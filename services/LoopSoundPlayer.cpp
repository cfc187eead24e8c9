/*
 * Prepares a sound source on its own game object, starts it looping in Init, and destroys that
 * whole object in On_Destroy.
 */
#include "services/LoopSoundPlayer.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

namespace tidebook {

void LoopSoundPlayer::Awake() {
  audio_source = gameObject().GetComponent<SoundPlayer>();
  if (!audio_source) audio_source = &gameObject().AddComponent<SoundPlayer>();
}

void LoopSoundPlayer::Init(const SoundClip* clip) {
  audio_source->SetClip(clip);
  audio_source->SetLoop(true);
  // The volume is read once here; a later change does not reach this player through Init.
  audio_source->SetVolume(SoundManager::SfxVolume());
  audio_source->Play();
}

void LoopSoundPlayer::On_Destroy() { gameObject().world().Destroy(gameObject()); }

}  // namespace tidebook
