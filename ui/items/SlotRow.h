#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "tables/e_Language.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Item_Card;
class Label;
class ProgressBar;

// The look a tavern row and a clinic row share: who sits in the slot, its timer and the one
// button that applies (start with its price, the advert boost, or confirm).
struct SlotRow {
  static constexpr float kWidth = 1100.0f;
  static constexpr float kHeight = 200.0f;
  static SlotRow Build(GameObject& row);

  Button* card_area = nullptr;
  GameObject* obj_choose = nullptr;
  Image* image_kind = nullptr;
  Item_Card* card = nullptr;
  Label* text_title = nullptr;
  ProgressBar* bar = nullptr;
  Label* text_time = nullptr;
  GameObject* obj_lock = nullptr;
  Button* button_start = nullptr;
  Label* text_start = nullptr;
  Label* text_price = nullptr;
  Button* button_boost = nullptr;
  Label* text_boost = nullptr;
  Button* button_confirm = nullptr;

  // Bar and text of a running timer.
  void ShowRunning(float progress, std::chrono::milliseconds remaining) const;
  void ShowFinished() const;
  void ShowWaiting(const std::string& text) const;
  void SetStartCaption(e_Language lid) const;
};

}  // namespace tidebook
