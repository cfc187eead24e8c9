#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Palette.h"
#include "ui/frame/Item_Base.h"
#include "ui/popups/Popup_SailorInfo.h"

namespace tidebook {

class GameObject;
class Label;

// One stat of a sailor's sheet, coloured when it stands above or below its base.
class Item_StatSmall : public Item_Base {
 public:
  static constexpr float kHeight = 64.0f;
  static Item_StatSmall& Build(GameObject& cell, float width);

  Label* text_name = nullptr;
  Label* text_value = nullptr;
  Color color_increase = palette::Moss;
  Color color_decrease = palette::SignalRed;
  Color color_default = palette::Ink;
  Popup_SailorInfo::StatMessage message;
  Popup_SailorInfo* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
};

}  // namespace tidebook
