#pragma once

#include "engine/core/Component.h"

namespace tidebook {

// Fades a whole subtree (popups fading in, pages turning) and can take it out of the pointer's
// reach while it fades.
class OpacityGroup : public Component {
 public:
  float alpha = 1.0f;
  // False: nothing in the subtree catches the pointer (touches fall through to what lies below).
  bool interactable = true;
};

}  // namespace tidebook
