#pragma once

#include "ui/frame/Item_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Label;
class d_Sailor;
class d_Story;

// The state of a story slot.
enum class eStoryState { Lock = 0, Empty = 1, Activated = 2 };

// One story slot: its captain and voyages, an empty page, or a locked one.
class Item_Story : public Item_Base {
 public:
  static constexpr float kWidth = 820.0f;
  static constexpr float kHeight = 168.0f;
  // Lays the cell out on node and gives its component.
  static Item_Story& Build(GameObject& node);

  GameObject* obj_lock = nullptr;
  GameObject* obj_unlock = nullptr;
  GameObject* obj_lock_image = nullptr;
  Button* button = nullptr;
  Image* image_icon = nullptr;
  Label* text_name = nullptr;
  Label* text_sail = nullptr;
  bool is_lock = false;
  bool is_continue = true;
  d_Story* story_data = nullptr;
  d_Sailor* temp_captain = nullptr;
  eStoryState state = eStoryState::Empty;

  void Initialize(d_Story* data, bool _lock);
  void ScrollCellIndex(int idx) override;
  void OnClickSelect();
};

}  // namespace tidebook
