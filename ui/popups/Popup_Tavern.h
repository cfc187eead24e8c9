#pragma once

#include "engine/Routine.h"
#include "ui/frame/Popup_Base.h"
#include "ui/popups/SlotMarkers.h"

namespace tidebook {

class GameObject;
class Popup_Dialogue;
class ScrollList;

// The tavern: one row per slot, recruiting and morale cures.
class Popup_Tavern : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  SlotMarkers markers;
  ScrollList* scroll = nullptr;
  // The line a sailor says on starting a cure, over the rows so the list does not clip it.
  Popup_Dialogue* dialogue = nullptr;

  void Initialize();
  void Refresh();
  void OnClick_Close();

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowMarkers();
  void EnableScroll();
  Routine loop_enable_scroll();
  void ClearRegistrations();

  bool cleared_ = false;
};

}  // namespace tidebook
