#pragma once

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Item_Story;
class Label;
class d_Sailor;
class d_Story;

// Asks before a slot is written, continued or unlocked, showing the slot.
class Popup_SelectStory : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_title_overwrite = nullptr;
  GameObject* obj_title_new = nullptr;
  GameObject* obj_title_play = nullptr;
  GameObject* obj_title_unlock = nullptr;
  GameObject* obj_Ads = nullptr;
  Item_Story* item_story = nullptr;
  Label* text_blank = nullptr;
  bool is_locked = false;
  bool is_continue = false;
  int index = 0;
  d_Story* s_data = nullptr;
  d_Sailor* temp_cap = nullptr;

  void Initialize(d_Story* data, d_Sailor* _captain, bool _lock, bool _continue, int _index);
  // Unlocks a slot through an advert, continues the slot's story, or writes a new one into it.
  void OnClick_OK();
};

}  // namespace tidebook
