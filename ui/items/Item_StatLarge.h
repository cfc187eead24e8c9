#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Palette.h"
#include "ui/frame/Item_Base.h"
#include "ui/popups/Popup_Level.h"

namespace tidebook {

class GameObject;
class Label;

// One stat a level change moved: its name and the signed change, coloured by its direction.
class Item_StatLarge : public Item_Base {
 public:
  static constexpr float kHeight = 72.0f;
  static Item_StatLarge& Build(GameObject& cell, float width);
  // "+5%", "+2", "-3%", "-1".
  static std::string FormatValue(const Popup_Level::StatMessage& row);

  Label* text_name = nullptr;
  Label* text_value = nullptr;
  Color color_increase = palette::Moss;
  Color color_decrease = palette::SignalRed;
  Popup_Level::StatMessage message;
  Popup_Level* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
};

}  // namespace tidebook
