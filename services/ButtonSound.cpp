/*
 * Plays one clip picked from the list per call, or nothing without a SoundManager.
 */
#include "services/ButtonSound.h"

#include "services/SoundManager.h"

namespace tidebook {

void ButtonSound::OnPlay() {
  if (SoundManager* sounds = SoundManager::I()) sounds->PlayOnce(SoundManager::PickClip(List_Sound));
}

}  // namespace tidebook
