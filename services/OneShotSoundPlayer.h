#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class SoundClip;
class SoundPlayer;

// Plays one effect once at the effect volume, then removes its own object.
class OneShotSoundPlayer : public Component {
 public:
  SoundPlayer* audio_source = nullptr;

  void Awake() override;
  void Init(const SoundClip* clip);

 private:
  Routine DestroyAfter(double seconds);
};

}  // namespace tidebook
