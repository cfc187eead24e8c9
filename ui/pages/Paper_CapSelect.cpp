/*
 * Shows the captains one at a time across the open book and lets the player page through, inspect
 * or pick one. BuildView creates the widgets and ends with Setup, which loads the list and fills
 * the first card. Two cards take turns: an arrow changes cur_sailor_index, then play_slide fills
 * the hidden card from it, moves both and swaps cur_item_index. During a slide the buttons are
 * hidden and sliding_ is set, because the two indexes do not yet describe the same captain.
 */
#include "ui/pages/Paper_CapSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/render/Mask.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tables/l_Sailor.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Captain.h"
#include "ui/popups/Popup_ChangeName.h"
#include "ui/popups/Popup_SailorInfo.h"

namespace tidebook {

namespace {
constexpr float kCarouselY = 150.0f;
constexpr float kArrowSize = 112.0f;
// The arrows are centred on a 440 high band that starts 24 below the carousel's top: 150 + 24 +
// 220 - 56 puts their top edge at 338.
constexpr float kArrowY = kCarouselY + 24 + 440 / 2 - kArrowSize / 2;
constexpr float kSpreadWidth = 2 * ViewBuilder::kPageWidth;
constexpr float kBottomY = ViewBuilder::kPageHeight - layout::PageMargin - layout::TouchTarget;
constexpr float kBottomButtonWidth = 320.0f;
}  // namespace

void Paper_CapSelect::BuildView(GameObject& view) {
  Paper_CapSelect& paper = view.AddComponent<Paper_CapSelect>();
  paper.BuildSpread();
  ViewBuilder::PageHeading(paper.LeftPage(), e_Language::Title_CaptainSelect, 0);

  GameObject& carousel = ViewBuilder::Node(view, "Carousel", 0, kCarouselY, kSpreadWidth, Item_Captain::kHeight);
  // The mask clips the cards to the carousel, which hides the waiting card beside it and the part
  // of a sliding card that is still outside.
  carousel.AddComponent<Mask>();
  for (std::size_t i = 0; i < paper.items.size(); ++i) {
    GameObject& card = ViewBuilder::Node(carousel, "Card" + std::to_string(i), 0, 0, Item_Captain::kWidth,
                                         Item_Captain::kHeight);
    paper.items[i] = &Item_Captain::Build(card);
  }

  auto button = [&paper](Button& made, void (Paper_CapSelect::*action)()) {
    // The action is copied because the parameter ends with this call, while the paper is held by
    // reference and so must live as long as the button; both belong to the same view.
    made.onClick = [&paper, action] { (paper.*action)(); };
    return &made;
  };
  paper.obj_pre_btn = button(ViewBuilder::IconButton(view, "Previous", "fast-backward-button", Button::Look::Parchment,
                                                     layout::PageMargin / 2, kArrowY, kArrowSize),
                             &Paper_CapSelect::OnPrevious);
  paper.obj_next_btn = button(ViewBuilder::IconButton(view, "Next", "fast-forward-button", Button::Look::Parchment,
                                                      kSpreadWidth - layout::PageMargin / 2 - kArrowSize, kArrowY,
                                                      kArrowSize),
                              &Paper_CapSelect::OnNext);
  paper.obj_back_btn = button(ViewBuilder::LidButton(view, "Back", e_Language::Back, Button::Look::Parchment,
                                                     layout::PageMargin, kBottomY, kBottomButtonWidth, "return-arrow"),
                              &Paper_CapSelect::OnBack);
  // The captain's sheet, read before choosing him, between the back button and the spine.
  paper.obj_detail_btn = button(ViewBuilder::IconButton(view, "Detail", "magnifying-glass", Button::Look::Parchment,
                                                        ViewBuilder::kPageWidth / 2 - layout::TouchTarget / 2, kBottomY,
                                                        layout::TouchTarget),
                                &Paper_CapSelect::OnDetail);
  paper.obj_ok_btn = button(ViewBuilder::LidButton(view, "OK", e_Language::OK, Button::Look::Ink,
                                                   kSpreadWidth - layout::PageMargin - kBottomButtonWidth, kBottomY,
                                                   kBottomButtonWidth, "check-mark"),
                            &Paper_CapSelect::OnOk);
  // Has to come last: Setup measures the cards and switches the buttons, so all of them must exist
  // by now.
  paper.Setup();
}

void Paper_CapSelect::Setup() {
  sailors = l_Sailor::GetBaseSailorList();
  cur_item_index = 0;
  cur_sailor_index = 0;
  itmes_tran.clear();
  for (Item_Captain* item : items) itmes_tran.push_back(&item->gameObject());
  // Both cards are built at the same size, so the first one's width serves for either.
  item_width = itmes_tran.front()->transform().size.x;
  GameObject& current = *itmes_tran[static_cast<std::size_t>(cur_item_index)];
  GameObject& other = *itmes_tran[static_cast<std::size_t>(NextItemIndex())];
  // The spare card waits one card width plus the 50 unit gap to the right, outside the view.
  other.transform().position = {current.transform().position.x + item_width + item_interval,
                                current.transform().position.y};
  // With no captains the card stays unfilled, which is why the handlers that read
  // CurrentItem().Captain() first check that the list is not empty.
  if (!sailors.empty()) CurrentItem().Initialize(*sailors.front());
  SetButtons(true);
}

// Steps through the cards and wraps at the end: 0 gives 1, and 1 gives 0.
int Paper_CapSelect::NextItemIndex() const {
  const int next = cur_item_index + 1;
  return next >= static_cast<int>(items.size()) ? 0 : next;
}

void Paper_CapSelect::SetButtons(bool active) {
  // Held as a signed number so that count - 1 is -1 for an empty list and the next arrow stays
  // hidden. With three captains, index 0 hides previous, 1 shows both arrows and 2 hides next.
  const int count = static_cast<int>(sailors.size());
  obj_pre_btn->gameObject().SetActive(active && cur_sailor_index > 0);
  obj_next_btn->gameObject().SetActive(active && cur_sailor_index < count - 1);
  obj_back_btn->gameObject().SetActive(active);
  obj_detail_btn->gameObject().SetActive(active && count > 0);
  // Without a captain to choose there is nothing to confirm.
  obj_ok_btn->gameObject().SetActive(active && count > 0);
}

void Paper_CapSelect::OnDetail() {
  // During a slide CurrentItem is still the card going out, so the popup would open for the
  // captain being left.
  if (sliding_ || sailors.empty()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) {
    popup->Initialize_Story(&CurrentItem().Captain());
  }
}

void Paper_CapSelect::OnNext() {
  if (sliding_ || cur_sailor_index >= static_cast<int>(sailors.size()) - 1) return;
  // The index moves before the slide starts because play_slide reads it to fill the incoming card.
  // With three captains, index 2 is the last and the check above returns.
  ++cur_sailor_index;
  StartRoutine(play_slide(true));
}

void Paper_CapSelect::OnPrevious() {
  if (sliding_ || cur_sailor_index <= 0) return;
  --cur_sailor_index;
  StartRoutine(play_slide(false));
}

// Places the spare card on the chosen side, fills it, then moves both cards by the same step each
// frame until the new one reaches the middle.
Routine Paper_CapSelect::play_slide(bool from_right) {
  sliding_ = true;
  SetButtons(false);
  const int next_index = NextItemIndex();
  GameObject& current = *itmes_tran[static_cast<std::size_t>(cur_item_index)];
  GameObject& next = *itmes_tran[static_cast<std::size_t>(next_index)];
  const Vector2 p = current.transform().position;
  const float offset = item_width + item_interval;
  next.transform().position = {from_right ? p.x + offset : p.x - offset, p.y};
  items[static_cast<std::size_t>(next_index)]->Initialize(*sailors[static_cast<std::size_t>(cur_sailor_index)]);
  const float direction = from_right ? -1.0f : 1.0f;
  while (true) {
    // The step scales with frame time, so the speed does not depend on the frame rate: at 4800
    // units a second, a frame of 1/60 second moves the cards 80 units.
    const float step = direction * static_cast<float>(gameObject().world().clock().DeltaSeconds()) * item_speed;
    current.transform().position.x += step;
    next.transform().position.x += step;
    if (from_right ? next.transform().position.x < 0 : next.transform().position.x > 0) {
      // The last step usually overshoots, so the card is set to exactly 0: from 30, a step of -80
      // would leave it at -50. The outgoing card needs no such correction, as the next slide
      // places it anew.
      next.transform().position.x = 0;
      cur_item_index = next_index;
      // Cleared only after cur_item_index has been swapped, so whoever gets past the sliding_
      // checks finds the new captain's card.
      sliding_ = false;
      SetButtons(true);
      co_return;
    }
    co_await NextFrame();
  }
}

void Paper_CapSelect::OnOk() {
  if (sliding_ || sailors.empty()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_ChangeName>(eUI_Popup::Popup_ChangeName)) {
    // Choosing goes on in the name popup, which receives the captain of the card in view.
    popup->Initialize_Captain(CurrentItem().Captain());
  }
}

void Paper_CapSelect::OnBack() { UIManager::I()->Show_Paper(false, eUI_Paper::Page_Main); }

}  // namespace tidebook
