#pragma once

#include <functional>

#include "tables/e_Language.h"
#include "ui/frame/Popup_Base.h"
#include "ui/popups/SlotMarkers.h"

namespace tidebook {

class Button;
class GameObject;
class Popup_Dialogue;
class ScrollList;

// A port building's popup: its slots as rows of a scrolling list under the slot markers, with
// one speech bubble over the rows so the list does not clip it. Whatever was chosen in a slot
// but not started is let go once, when the popup closes.
class SlotPopup : public Popup_Base {
 public:
  SlotMarkers markers;
  ScrollList* scroll = nullptr;
  Popup_Dialogue* dialogue = nullptr;

  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Lays out the card, its heading, the markers, the list and the bubble; gives the heading's
  // close button.
  Button& BuildSlots(e_Language title, const std::function<void(GameObject&)>& build_cell,
                     const std::function<void(GameObject&, int)>& bind_cell);
  // The markers for the building's slots, and the list filled from its first row.
  void ShowSlots(int slot_count, int open_count);
  void ShowMarkers(int slot_count, int open_count);
  virtual void ReleaseUnstarted() = 0;

 private:
  void ReleaseOnce();

  bool released_ = false;
};

}  // namespace tidebook
