#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class GameObject;
class Label;
class ProgressBar;
class Button;

// The rewarded video of the ad network stand-in: while it plays it covers the whole canvas with
// a countdown and a close button, and runs the countdown once per frame. Closing before the
// end gives no reward.
class AdVideoOverlay : public Component {
 public:
  static AdVideoOverlay& BuildView(GameObject& layer);

  void Update() override;

 private:
  GameObject* video_ = nullptr;
  Label* countdown_ = nullptr;
  ProgressBar* progress_ = nullptr;
  Button* close_ = nullptr;
};

}  // namespace tidebook
