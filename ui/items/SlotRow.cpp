/*
 * Draws and drives a list row for one timed slot: a card place on the left, a title, bar and time
 * line in the middle, and a spot on the right that three buttons share. BuildRow must run first,
 * because the other methods use the widgets it creates without checking them. A new cell index
 * leads to the derived row's Refresh, which can show the slot through the protected helpers.
 * SetupProgress belongs before SetupButtons, since both write the time line and a refusal has to
 * land last. While a slot runs, loop_timer redraws it each frame and finally asks the popup to
 * refresh.
 */
#include "ui/items/SlotRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/InGameManager.h"
#include "records/d_PortSlot.h"
#include "rules/commands/CommandCheck.h"
#include "ui/frame/Translation.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kCardX = 24.0f;
constexpr float kTextX = 200.0f;
constexpr float kTextW = 500.0f;
// The button column ends at 740 + 336 = 1076, which leaves the same 24 units at the right edge of
// the 1100 wide row as kCardX leaves at the left.
constexpr float kButtonX = 740.0f;
constexpr float kButtonW = 336.0f;
// The bubble's tail sits this far into it from its left edge (the rightmost tail), so a
// speaker near the popup's left edge keeps the whole bubble on the card.
constexpr float kSpeakerOffset = 401.0f;
// A locked row is shaded like a place the ship does not have: faded ink at 16 % over the
// list's panel, opaque so the veil hides the row's texts beneath it.
constexpr Color kLockedSheet{207, 191, 156, 255};
}  // namespace

void SlotRow::BuildRow(GameObject& row) {
  row.transform().size = {kWidth, kHeight};
  // A plain sheet on the list's sunken panel: the brass rules belong to the popup's card.
  image_sheet = &row.AddComponent<Image>();
  // The card stands in its place a little inside the row, at the card's own proportions.
  const float card_h = kHeight - 24;
  // The width follows from the height so that the card keeps its shape: the row's 200 gives a card
  // height of 176, and a card designed at 300 by 400 would come out 132 wide.
  const float card_w = Item_Card::kWidth * card_h / Item_Card::kHeight;
  GameObject& area = ViewBuilder::Node(row, "CardArea", kCardX, (kHeight - card_h) / 2, card_w, card_h);
  card_area = &area.AddComponent<Button>(Button::Look::Bare);
  ViewBuilder::Node(area, "Place", 0, 0, card_w, card_h).AddComponent<Panel>(Panel::Look::Inset);
  GameObject& choose = ViewBuilder::Node(area, "Choose", 0, 0, card_w, card_h);
  const float kind = card_w - 40;
  image_kind = &ViewBuilder::Icon(choose, "Kind", "person", palette::FadedInk, (card_w - kind) / 2, 16, kind);
  TextStyle hint = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  hint.min_size = 18;
  ViewBuilder::LidText(choose, "Hint", PortLook::Text(PortText::ChooseSailor), hint, 4, card_h - 44, card_w - 8, 36);
  obj_choose = &choose;
  GameObject& card_node = ViewBuilder::Node(area, "Card", 0, 0, card_w, card_h);
  card = &Item_Card::Build(card_node, card_h);
  // The card lies on top of card_area, so it gives up its own taps and lets them reach the button
  // that calls OnClick_Card.
  card->button->SetRaycastTarget(false);

  TextStyle title = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  text_title = &ViewBuilder::Text(row, "Title", "", title, kTextX, 30, kTextW, 44);
  ViewBuilder::Node(row, "BarBack", kTextX, 92, kTextW, 28).AddComponent<Panel>(Panel::Look::Inset);
  // The bar sits 3 units inside its inset back on every side: 95 against 92 at the top, and 22
  // high against 28.
  bar = &ViewBuilder::Node(row, "Bar", kTextX + 3, 95, kTextW - 6, 22).AddComponent<ProgressBar>(0.0f, palette::Sea);
  TextStyle time = ViewBuilder::LineStyle(type_size::Small, FontFace::GothicBold, TextAlign::Left, palette::FadedInk);
  time.min_size = 18;
  text_time = &ViewBuilder::Text(row, "Time", "", time, kTextX, 132, kTextW, 36);

  // Over the row's place and texts; the sheet itself darkens while locked (ShowLock).
  GameObject& lock = ViewBuilder::Node(row, "Lock", 0, 0, kButtonX - 24, kHeight);
  // The veil is 740 - 24 = 716 wide. It covers the card and the texts, which end at 700, but stops
  // short of the buttons, so the start button stays visible on a locked row.
  Image& veil = lock.AddComponent<Image>();
  veil.color = kLockedSheet;
  // Centred on the card's place rather than on the veil; vertically that is (200 - 108) / 2 = 46.
  ViewBuilder::Icon(lock, "Padlock", "padlock", palette::FadedInk, kCardX + (card_w - 108) / 2, (kHeight - 108) / 2, 108);
  TextStyle locked = ViewBuilder::Style(type_size::Heading, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  locked.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(lock, "Text", PortLook::Text(PortText::Locked), locked, kTextX, 0, kTextW, kHeight);
  obj_lock = &lock;

  // Start, boost and confirm are built at this same spot, so SetupButtons has to decide which of
  // them is active.
  const float button_y = (kHeight - layout::TouchTarget) / 2;
  button_start = &PortLook::PriceButton(row, "Start", e_Language::Unlock, kButtonX, button_y, kButtonW);
  text_start = &PortLook::CaptionLabel(*button_start);
  text_price = &PortLook::PriceLabel(*button_start);
  button_boost = &PortLook::BoostButton(row, "Boost", kButtonX, button_y, kButtonW);
  text_boost = &PortLook::CaptionLabel(*button_boost);
  button_confirm = &ViewBuilder::LidButton(row, "Confirm", e_Language::Confirm, Button::Look::Ink, kButtonX, button_y,
                                           kButtonW, "check-mark");
  button_start->onClick = [this] { OnClick_Start(); };
  button_boost->onClick = [this] { OnClick_Boost(); };
  button_confirm->onClick = [this] { OnClick_Confirm(); };
  card_area->onClick = [this] { OnClick_Card(); };
}

// The base class receives the new index before Refresh runs, so the redraw happens after the row
// has been told its place.
void SlotRow::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  Refresh();
}

void SlotRow::ShowLock(bool locked) {
  obj_lock->SetActive(locked);
  image_sheet->color = locked ? kLockedSheet : palette::Parchment;
}

void SlotRow::ShowSailor(d_Sailor* sailor) {
  card->Initialize(false, sailor);
  // An empty card would hide the place's own picture and hint.
  card->gameObject().SetActive(sailor != nullptr);
  // This is the opposite of the card's state, so either the card or the "choose" place is active,
  // never both.
  obj_choose->SetActive(sailor == nullptr);
}

// Picks one of three displays from is_starting and GetFinish: a running countdown, a full bar with
// no text, or an empty bar with the waiting text.
void SlotRow::SetupProgress(const std::string& waiting_text) {
  // The old countdown must end first. Otherwise a second call would leave two routines writing to
  // the same bar and label.
  StopTimer();
  // The colour is reset along with the text, so that a tint left by an earlier message does not
  // carry over to the new one.
  text_time->SetColor(palette::FadedInk);
  d_PortSlot& slot = Slot();
  if (slot.is_starting && !slot.GetFinish()) {
    timer_ = StartRoutine(loop_timer());
  } else if (slot.is_starting) {
    bar->SetValue(1.0f);
    text_time->SetText("");
  } else {
    bar->SetValue(0.0f);
    text_time->SetText(waiting_text);
  }
}

// Reads the slot afresh every frame instead of keeping an end time, so a change to the remaining
// time shows on the next frame.
Routine SlotRow::loop_timer() {
  while (!Slot().GetFinish()) {
    const d_PortSlot::Progress progress = Slot().GetProgress();
    bar->SetValue(progress.progress);
    text_time->SetText(PortLook::RunningTime(progress.remaining));
    co_await NextFrame();
  }
  // Cleared before the calls below because a refresh can come back to this row and reach
  // StopTimer; with the id at zero, that does not stop the routine that is making the call.
  timer_ = 0;
  bar->SetValue(1.0f);
  text_time->SetText("");
  OnTimerFinished();
  PopupRefresher()();
}

void SlotRow::SetupButtons(bool locked, bool can_start, e_Language start_caption, const CommandCheck& start,
                           const CommandCheck& boost, std::int32_t ad_seconds) {
  d_PortSlot& slot = Slot();
  const bool running = slot.is_starting;
  const bool finished = slot.GetFinish();
  // A locked row shows the start button whatever the slot is doing. Boost needs an unlocked,
  // running, unfinished slot, so it never appears beside start or confirm. An unlocked slot that
  // is idle, unfinished and not ready to start shows no button at all.
  const bool shows_start = locked || (can_start && !running);
  button_start->gameObject().SetActive(shows_start);
  button_boost->gameObject().SetActive(!locked && running && !finished);
  button_confirm->gameObject().SetActive(!locked && finished);
  if (auto* translation = text_start->gameObject().GetComponent<Translation>()) translation->SetCode(start_caption);
  PortLook::ShowCheck(*button_start, start);
  // Only an unlocked row offering a start may put a refusal in the time line; on a running slot
  // that line holds the countdown.
  if (shows_start && !locked) PortLook::ShowRefusal(*text_time, start);
  button_boost->SetInteractable(boost.allowed());
  text_boost->SetText("-" + PortLook::Seconds(ad_seconds));
}

void SlotRow::AfterStart(const CommandCheck& done) {
  // A refused start leaves the popup as it is, with the reason in the time line; an accepted one
  // redraws the whole popup.
  if (!PortLook::ShowRefusal(*text_time, done)) PopupRefresher()();
}

void SlotRow::OnClick_Boost() {
  // Asked again at the tap, because the button's state dates from the last SetupButtons call and
  // the answer may have changed since.
  const CommandCheck boost = BoostCheck();
  if (!boost) return;
  const std::size_t at = static_cast<std::size_t>(index);
  InGameManager::I()->OnPayment(
      ePayment_Type::AD, 0,
      [at, run = BoostOperation(), refresh = PopupRefresher()] {
        run(at);
        refresh();
      },
      boost.price().placement);
}

void SlotRow::Speak(Popup_Dialogue& bubble, e_DialogueTrigerType trigger, const d_Sailor& sailor) const {
  // The first row has no room above it inside the list, so its bubble hangs below the card.
  const bool above = index > 0;
  const RectF bounds = ObjectSpace::CanvasBounds(card_area->gameObject());
  // The tail points at the middle of the card's top edge, or of its bottom edge when the bubble
  // hangs below.
  const Vector2 speaker{bounds.x + bounds.w / 2, above ? bounds.y : bounds.y + bounds.h};
  const GameObject& holder = *bubble.gameObject().parent();
  const Vector2 at = ObjectSpace::CanvasToLocal(holder, speaker);
  const RectF holder_rect = ObjectSpace::LocalRect(holder.transform());
  Transform& place = bubble.gameObject().transform();
  // Turns the point into an offset from the bubble's anchor. With a holder starting at -500, 1000
  // wide, an anchor of 0.5 and a speaker at 0, x becomes 0 + 500 - 500 - 401 = -401, which puts
  // the tail on the speaker.
  place.position = {at.x - holder_rect.x - holder_rect.w * place.anchor.x - kSpeakerOffset,
                    at.y - holder_rect.y - holder_rect.h * place.anchor.y};
  bubble.Initialize(above, kSpeakerOffset, trigger, sailor);
}

void SlotRow::StopTimer() {
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
}

// A disabled row gives up its countdown, and only another SetupProgress call starts it again.
void SlotRow::OnDisable() { StopTimer(); }

}  // namespace tidebook
