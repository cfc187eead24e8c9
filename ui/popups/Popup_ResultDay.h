#pragma once

#include <vector>

#include "records/d_Log.h"
#include "ui/frame/Popup_Base.h"
#include "ui/items/Item_Log.h"

namespace tidebook {

class GameObject;
class ScrollList;

// What the night brought the crew: the day's log lines. Read once; closing clears them.
class Popup_ResultDay : public Popup_Base, public LogListOwner {
 public:
  static void BuildView(GameObject& view);

  ScrollList* scroll = nullptr;
  std::vector<d_Log> list_log;

  void setup_base();
  const d_Log* Log_At(int idx) const override;
  void Initialize() { setup_base(); }
  void OnClose() override;
};

}  // namespace tidebook
