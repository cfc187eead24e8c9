#pragma once

#include "engine/core/Routine.h"
#include "ui/frame/Popup_Base.h"
#include "ui/popups/SlotMarkers.h"

namespace tidebook {

class GameObject;
class ScrollList;

// The shipyard: one row per ship of the story.
class Popup_Shipyard : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  SlotMarkers markers;
  ScrollList* scroll = nullptr;

  void Initialize();
  void Refresh();
  void OnClick_Close();

 private:
  void ShowMarkers();
  void EnableScroll();
  Routine loop_enable_scroll();
};

}  // namespace tidebook
