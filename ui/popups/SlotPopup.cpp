/*
 * Shared body of the popups that list slots: it lays out the card, feeds the list and markers, and
 * lets go of unstarted choices on closing. BuildSlots must run before ShowSlots, which uses the
 * list it creates. Disable and destroy both lead to the same guarded release.
 */
#include "ui/popups/SlotPopup.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/SlotRow.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1240.0f;
constexpr float kHeight = 960.0f;
// Under the list, a strip of the card's own where the sailors' speech bubbles hang, so that a
// bubble never lies on a row.
constexpr float kSpeechHeight = 184.0f;
}  // namespace

Button& SlotPopup::BuildSlots(e_Language title, const std::function<void(GameObject&)>& build_cell,
                              const std::function<void(GameObject&, int)>& bind_cell) {
  GameObject& card = BuildCard(kWidth, kHeight);
  Button& close = PortLook::CardHeading(card, title, kWidth);
  markers = SlotMarkers::Build(card, kWidth - 150, 54);
  // The frame ends at 136 + 592 = 728, just where the speech strip starts (960 - 48 - 184), so
  // changing one height means checking the other.
  GameObject& frame = ViewBuilder::Node(card, "Slots", 48, 136, kWidth - 96, kHeight - 184 - kSpeechHeight);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, SlotRow::kHeight, 16);
  scroll->padding = 16;
  scroll->SetCellBuilder(build_cell);
  scroll->SetCellBinder(bind_cell);
  GameObject& speech = ViewBuilder::Node(card, "Speech", 48, kHeight - 48 - kSpeechHeight, kWidth - 96, kSpeechHeight);
  dialogue = &Popup_Dialogue::Build(speech);
  return close;
}

void SlotPopup::ShowSlots(int slot_count, int open_count) {
  ShowMarkers(slot_count, open_count);
  // The count goes in before the refill, which builds rows from it.
  scroll->SetTotalCount(slot_count);
  scroll->RefillFromStart();
}

void SlotPopup::ShowMarkers(int slot_count, int open_count) { markers.Show(slot_count, open_count); }

void SlotPopup::ReleaseOnce() {
  if (released_) return;
  // Set before the story check, so closing without a story uses up the release too.
  released_ = true;
  if (PortLook::HasStory()) ReleaseUnstarted();
}

void SlotPopup::OnDisable() {
  ReleaseOnce();
  Popup_Base::OnDisable();
}

// Covers a popup destroyed without being disabled first; after a disable the flag makes this
// release do nothing.
void SlotPopup::OnDestroy() {
  ReleaseOnce();
  Popup_Base::OnDestroy();
}

}  // namespace tidebook
