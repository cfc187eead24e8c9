/*
 * Picks one clip from the list on enabling and either plays it once or hands it to a loop player,
 * held until disabling or the next looping enable.
 */
#include "services/ActivateSound.h"

#include "services/LoopSoundPlayer.h"
#include "services/SoundManager.h"

namespace tidebook {

void ActivateSound::OnEnable() {
  SoundManager* sounds = SoundManager::I();
  if (!sounds) return;
  if (!loop) {
    sounds->PlayOnce(SoundManager::PickClip(List_Sound));
    return;
  }
  // Drops a player still held, so its pointer isn't overwritten.
  DestroyLoop();
  loo_player = sounds->Get_LoopSoundPlayer();
  if (loo_player) loo_player->Init(SoundManager::PickClip(List_Sound));
}

void ActivateSound::OnDisable() { DestroyLoop(); }

void ActivateSound::DestroyLoop() {
  if (!loo_player) return;
  loo_player->On_Destroy();
  loo_player = nullptr;
}

}  // namespace tidebook
