#pragma once

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class Popup_Guide;
class l_Guide;
class l_GuideContents;

// One page of a guide topic, in the layout the topic asks for: a large picture beside the text,
// a picture band over the text, or the text alone.
class Item_Guide : public Item_Base {
 public:
  static Item_Guide& Build(GameObject& cell, float width, float height);

  GameObject* layout = nullptr;
  GameObject* obj_type1 = nullptr;
  GameObject* obj_type2 = nullptr;
  GameObject* obj_type3 = nullptr;
  float height_type1 = 0.0f;
  float height_type2 = 0.0f;
  float height_type3 = 0.0f;
  Image* image_icon_type1 = nullptr;
  Image* image_icon_type2 = nullptr;
  Label* text_name_type1 = nullptr;
  Label* text_name_type2 = nullptr;
  Label* text_name_type3 = nullptr;
  Label* text_desc_type1 = nullptr;
  Label* text_desc_type2 = nullptr;
  Label* text_desc_type3 = nullptr;
  const l_Guide* t_guide_type = nullptr;
  const l_GuideContents* t_guide = nullptr;
  Popup_Guide* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
  // The height of the layout on show.
  float PreferredHeight() const;
};

}  // namespace tidebook
