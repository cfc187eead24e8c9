#pragma once

namespace tidebook {

class Button;
class GameObject;
class Image;
class Item_Card;
class Label;
class d_Sailor;

// The look the two sailor pickers' rows share: the card, name and class on the left, what the
// cure brings and how long it takes on the right.
struct SailorPickRow {
  static constexpr float kWidth = 1000.0f;
  static constexpr float kHeight = 196.0f;
  static SailorPickRow Build(GameObject& row);

  Button* button = nullptr;
  Item_Card* card = nullptr;
  Label* text_name = nullptr;
  Label* text_class = nullptr;
  GameObject* obj_detail = nullptr;
  Label* text_time = nullptr;

  void ShowSailor(d_Sailor& sailor) const;
};

}  // namespace tidebook
