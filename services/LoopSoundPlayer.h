#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class SoundClip;
class SoundPlayer;

// A looping effect that lives until its owner stops or destroys it.
class LoopSoundPlayer : public Component {
 public:
  SoundPlayer* audio_source = nullptr;

  void Awake() override;
  void Init(const SoundClip* clip);
  void On_Destroy();
};

}  // namespace tidebook
