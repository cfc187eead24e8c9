#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class d_Ship;

// The crew's ship as a badge on the voyage pages: its drawing at its level, the level in words,
// and a red mark over it once the hull is gone.
class Item_Ship : public Component {
 public:
  static constexpr float kWidth = 520.0f;
  static constexpr float kHeight = 320.0f;
  static Item_Ship& Build(GameObject& node);

  Image* image_ship = nullptr;
  Label* text_level = nullptr;
  GameObject* obj_sunken = nullptr;

  void Initialize(const d_Ship& ship);
};

}  // namespace tidebook
