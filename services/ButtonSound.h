#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tidebook {

class SoundClip;

// A press sound for a button: the button's click calls OnPlay.
class ButtonSound : public Component {
 public:
  std::vector<const SoundClip*> List_Sound;

  void OnPlay();
};

}  // namespace tidebook
