#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tidebook {

class LoopSoundPlayer;
class SoundClip;

// Plays a sound whenever its object becomes active: once, or looping until it goes inactive.
class ActivateSound : public Component {
 public:
  bool loop = false;
  std::vector<const SoundClip*> List_Sound;
  LoopSoundPlayer* loo_player = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void DestroyLoop();
};

}  // namespace tidebook
