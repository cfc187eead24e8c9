/*
 * Plays a clip once and then removes the whole game object. Awake finds or adds the sound source
 * that Init needs, and Init starts playback and a routine that waits for the clip's length.
 */
#include "services/OneShotSoundPlayer.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

namespace tidebook {

void OneShotSoundPlayer::Awake() {
  audio_source = gameObject().GetComponent<SoundPlayer>();
  if (!audio_source) audio_source = &gameObject().AddComponent<SoundPlayer>();
}

void OneShotSoundPlayer::Init(const SoundClip* clip) {
  audio_source->SetClip(clip);
  audio_source->SetLoop(false);
  audio_source->SetVolume(SoundManager::SfxVolume());
  audio_source->Play();
  // A null clip gives a wait of zero seconds, so the object is still removed.
  StartRoutine(DestroyAfter(clip ? clip->Seconds() : 0.0));
}

Routine OneShotSoundPlayer::DestroyAfter(double seconds) {
  co_await WaitSeconds{seconds};
  gameObject().world().Destroy(gameObject());
}

}  // namespace tidebook
