#pragma once

#include <functional>
#include <vector>

#include "ui/frame/Item_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Label;
class d_Sailor;

// A sailor's portrait card: the picture, the morale, the level, a mark per kind of condition and
// the sailor's whereabouts (missing, in a cure, aboard).
class Item_Card : public Item_Base {
 public:
  static constexpr float kSize = 168.0f;
  static Item_Card& Build(GameObject& node, float size = kSize);

  Button* button = nullptr;
  Image* image_back = nullptr;
  Image* image_icon = nullptr;
  Image* image_morale = nullptr;
  Image* image_state = nullptr;
  Label* text_level = nullptr;
  std::vector<Image*> list_debuff;
  d_Sailor* sailor = nullptr;
  // What a press does; without one a button card opens the sailor's sheet.
  std::function<void(d_Sailor&)> click_handler;

  void Initialize(bool is_button, d_Sailor* data);
  void OnClick();
};

}  // namespace tidebook
