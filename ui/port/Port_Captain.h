#pragma once

#include "ui/port/Port_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Item_Card;
class Label;
class ProgressBar;

// The captain view: the captain's card, class and name, the companion, the achievements and
// the captain's story (its ending once every goal is reached).
class Port_Captain : public Port_Base {
 public:
  static Port_Captain& Build(GameObject& view);

  Item_Card* item_card = nullptr;
  Label* text_class = nullptr;
  Label* text_name = nullptr;
  Image* image_pet = nullptr;
  ProgressBar* slider_achieve = nullptr;
  Label* text_achieve = nullptr;
  Label* text_story = nullptr;

  void Initialize() override { Refresh(); }
  void Refresh() override;
  void OnClick_Achievement();
  void OnClick_Pet();
};

}  // namespace tidebook
