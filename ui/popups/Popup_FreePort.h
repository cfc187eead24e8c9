#pragma once

#include <vector>

#include "records/d_Log.h"
#include "ui/frame/Popup_Base.h"
#include "ui/items/Item_Log.h"

namespace tidebook {

class GameObject;
class Label;
class ScrollList;
class d_Story;

// Home in port: what happened to the crew when the ship anchored.
class Popup_FreePort : public Popup_Base, public LogListOwner {
 public:
  static void BuildView(GameObject& view);

  Label* text_sail_count = nullptr;
  ScrollList* scroll = nullptr;
  // Said in the list when nothing happened to the crew at anchoring.
  GameObject* obj_empty = nullptr;
  d_Story* data_story = nullptr;
  std::vector<d_Log> list_log;

  void setup_base();
  const d_Log* Log_At(int idx) const override;
  void Initialize() { setup_base(); }
  void OnClick_Ok();
  void OnClose() override;
};

}  // namespace tidebook
