/*
 * Draws one row of the shipyard list and turns its buttons into game commands. The row holds an
 * index, not a ship, and reads the record from the story whenever it needs it. ScrollCellIndex
 * sets the index and calls Refresh, which picks the visible controls from the lock, repair, level
 * and selection state. During a repair a routine moves the bar each frame and calls Refresh once
 * more at the end. Handlers that change a ship finish by refreshing the whole popup, because
 * choosing another ready ship also changes the row that was ready before.
 */
#include "ui/items/Item_Shipyard.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/InGameManager.h"
#include "rules/commands/PortChecks.h"
#include "records/d_Story.h"
#include "tables/EnumNames.h"
#include "tables/l_Language.h"
#include "tables/l_Ship.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Level.h"
#include "ui/popups/Popup_ShipInfo.h"
#include "ui/popups/Popup_Shipyard.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
// The text column ends at 224 + 470 = 694, which leaves 46 before the buttons at 740; these end at
// 740 + 336 = 1076, 24 short of the row's width of 1100.
constexpr float kTextX = 224.0f;
constexpr float kTextW = 470.0f;
constexpr float kButtonX = 740.0f;
constexpr float kButtonW = 336.0f;
}  // namespace

Item_Shipyard& Item_Shipyard::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  // A plain sheet on the list's sunken panel, as the tavern's and the clinic's rows.
  node.AddComponent<Image>().color = palette::Parchment;
  Item_Shipyard& item = node.AddComponent<Item_Shipyard>();
  GameObject& detail = ViewBuilder::Node(node, "Detail", 24, 16, 168, 168);
  item.button_detail = &detail.AddComponent<Button>(Button::Look::Parchment);
  // The handlers capture the component by reference, so they must not be called after it is
  // destroyed.
  item.button_detail->onClick = [&item] { item.OnClick_Detail(); };
  item.image_icon = &ViewBuilder::Icon(detail, "Icon", "sailboat", palette::Ink, 14, 14, 140);
  item.obj_lock = &ViewBuilder::Icon(detail, "Lock", "padlock", palette::FadedInk, 100, 100, 56).gameObject();

  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  item.text_name = &ViewBuilder::Text(node, "Name", "", name, kTextX + 48, 26, kTextW - 170, 44);
  // Both anchors stand on the same spot, and Refresh shows exactly one of them: the brass one for
  // the ready ship, the faded one otherwise.
  item.obj_select = &ViewBuilder::Icon(node, "Select", "anchor", palette::Brass, kTextX, 28, 40).gameObject();
  item.obj_default = &ViewBuilder::Icon(node, "Default", "anchor", palette::FadedInk, kTextX, 28, 40).gameObject();
  item.obj_default->GetComponent<Image>()->color.a = 90;
  TextStyle level = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Right, palette::Sea);
  level.wrap = false;
  item.text_level = &ViewBuilder::Text(node, "Level", "", level, kTextX + kTextW - 120, 26, 120, 44);
  ViewBuilder::Node(node, "BarBack", kTextX, 92, kTextW, 28).AddComponent<Panel>(Panel::Look::Inset);
  // The bar sits 3 inside its inset frame on each side: 470 - 6 = 464 wide and 28 - 6 = 22 high.
  item.bar = &ViewBuilder::Node(node, "Bar", kTextX + 3, 95, kTextW - 6, 22).AddComponent<ProgressBar>(1.0f, palette::Moss);
  TextStyle time = ViewBuilder::LineStyle(type_size::Small, FontFace::GothicBold, TextAlign::Left, palette::FadedInk);
  time.min_size = 18;
  item.text_time = &ViewBuilder::Text(node, "Time", "", time, kTextX, 132, kTextW, 36);

  const float top = 8.0f;
  const float bottom = kHeight - 8 - layout::TouchTarget;
  // Unlock, upgrade, boost and the maximum-level panel share this upper place. The conditions in
  // Refresh exclude one another, so at most one is active at a time.
  item.button_unlock = &PortLook::PriceButton(node, "Unlock", e_Language::Unlock, kButtonX, top, kButtonW);
  item.button_unlock->onClick = [&item] { item.OnClick_Unlock(); };
  item.button_unlock->gameObject().AddComponent<TutorialTarget>("obj_tuto_3_3");
  item.button_upgrade = &PortLook::PriceButton(node, "Upgrade", e_Language::Upgrade, kButtonX, top, kButtonW);
  item.button_upgrade->onClick = [&item] { item.OnClick_Upgrade(); };
  item.button_boost = &PortLook::BoostButton(node, "Boost", kButtonX, top, kButtonW);
  item.button_boost->onClick = [&item] { item.OnClick_Boost(); };
  GameObject& max = ViewBuilder::Node(node, "Max", kButtonX, top, kButtonW, layout::TouchTarget);
  max.AddComponent<Panel>(Panel::Look::Inset);
  TextStyle max_style = ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Center, palette::Brass);
  max_style.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(max, "Label", e_Language::MaxLevel, max_style, 0, 0, kButtonW, layout::TouchTarget);
  item.obj_max = &max;
  // The ready button and the ready mark share the lower place: the button chooses this ship, the
  // mark shows that it is already chosen.
  item.obj_free = &ViewBuilder::LidButton(node, "Free", e_Language::Ready, Button::Look::Ink, kButtonX, bottom, kButtonW,
                                          "anchor");
  item.obj_free->onClick = [&item] { item.OnClick_Ready(); };
  item.obj_free->gameObject().AddComponent<TutorialTarget>("obj_tuto_3_4");
  GameObject& ready = ViewBuilder::Node(node, "ReadyMark", kButtonX, bottom, kButtonW, layout::TouchTarget);
  ready.AddComponent<Panel>(Panel::Look::Inset);
  ViewBuilder::Icon(ready, "Icon", "check-mark", palette::Moss, 24, 16, 56);
  TextStyle ready_style = ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Center, palette::Moss);
  ready_style.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(ready, "Label", e_Language::Ready, ready_style, 84, 0, kButtonW - 104, layout::TouchTarget);
  item.obj_ready = &ready;
  return item;
}

// The record is looked up on each call and never stored in the row, so a row moved to another
// index reads the right ship.
d_Ship& Item_Shipyard::Ship() const { return PortLook::Story().list_ship.at(index); }

bool Item_Shipyard::IsReady() const { return PortLook::Story().select_ship_index == index; }

void Item_Shipyard::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  Refresh();
}

void Item_Shipyard::Refresh() {
  // The running routine is stopped before anything else. Refresh is called many times on one row,
  // and without this each call during a repair would add another loop writing to the same bar.
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
  d_Ship& ship = Ship();
  d_Story& story = PortLook::Story();
  const std::size_t at = static_cast<std::size_t>(index);
  text_name->SetText(ship.name);
  text_level->SetText(PortLook::Level(ship.lv));
  image_icon->SetPicture(ResourceHelper::Load_ShipIconTexture(EnumName(ship.Type()), ship.is_lock));
  obj_lock->SetActive(ship.is_lock);
  obj_select->SetActive(IsReady());
  obj_default->SetActive(!IsReady());

  // Is_Repaired() is true while the repair is still running, as the loop in loop_repair shows; it
  // does not mean that the repair is done.
  const bool repairing = !ship.is_lock && ship.Is_Repaired();
  if (repairing) {
    timer_ = StartRoutine(loop_repair());
  } else {
    // Outside a repair the bar is full and the time blank, which also clears what an earlier
    // repair or another ship left in this row.
    bar->SetValue(1.0f);
    text_time->SetText("");
  }
  // A locked ship without a table row gets no unlock button.
  button_unlock->gameObject().SetActive(ship.is_lock && ship.l_cur_table);
  button_boost->gameObject().SetActive(repairing);
  // The conditions here pair an upper and a lower control. An unlocked, idle ship at its maximum
  // level that is not the ready one shows the maximum panel above and the ready button below; the
  // same ship under repair shows only the boost button.
  obj_max->SetActive(!ship.is_lock && !repairing && ship.Is_MaxLevel());
  button_upgrade->gameObject().SetActive(!ship.is_lock && !repairing && !ship.Is_MaxLevel());
  obj_free->gameObject().SetActive(!ship.is_lock && !repairing && !IsReady());
  obj_ready->SetActive(!ship.is_lock && !repairing && IsReady());
  // Only the button that fits the lock state is given a check; at the maximum level neither is,
  // since both are hidden.
  if (ship.is_lock) {
    PortLook::ShowCheck(*button_unlock, PortChecks::UnlockShip(story, at));
  } else if (!ship.Is_MaxLevel()) {
    PortLook::ShowCheck(*button_upgrade, PortChecks::UpgradeShip(story, at));
  }
  button_boost->SetInteractable(InGameManager::I()->WithAdvert(PortChecks::AdBoostShip(story, at)).allowed());
  // The caption is the time the boost takes off, hence the minus sign; a ship without a table row
  // counts as zero.
  const std::int32_t boost = ship.l_cur_table ? ship.l_cur_table->AdBoost() : 0;
  PortLook::CaptionLabel(*button_boost).SetText("-" + PortLook::Seconds(boost));
}

// Runs one step per frame and reads the ship anew each time, so a boost that shortens the repair
// shows on the next frame.
Routine Item_Shipyard::loop_repair() {
  while (Ship().Is_Repaired()) {
    const d_Ship::RepairProgress progress = Ship().GetRepairProgress();
    bar->SetValue(progress.timer);
    text_time->SetText(PortLook::RunningTime(progress.remaining));
    co_await NextFrame();
  }
  // The id is cleared before Refresh, which would otherwise call StopRoutine on the very routine
  // that is running it.
  timer_ = 0;
  Refresh();
}

void Item_Shipyard::OnClick_Unlock() {
  const std::size_t at = static_cast<std::size_t>(index);
  // The check comes first so that a refused click does not move the tutorial on.
  if (!PortChecks::UnlockShip(PortLook::Story(), at)) return;
  InGameManager::I()->NextTutorial(eTutorial::Tuto3_3);
  InGameManager::I()->UnlockShip(at);
  RefreshPopup();
}

void Item_Shipyard::OnClick_Upgrade() {
  const std::size_t at = static_cast<std::size_t>(index);
  // UpgradeShip reports a refusal itself, so no separate check is needed. The level popup is
  // opened afterwards and therefore receives the ship as it stands after the upgrade.
  if (!InGameManager::I()->UpgradeShip(at)) return;
  if (auto* level = UIManager::I()->Show_Popup<Popup_Level>(eUI_Popup::Popup_Level)) {
    level->Initialize_Ship(PortLook::Story().list_ship[at]);
  }
  RefreshPopup();
}

void Item_Shipyard::OnClick_Boost() {
  const std::size_t at = static_cast<std::size_t>(index);
  if (!InGameManager::I()->WithAdvert(PortChecks::AdBoostShip(PortLook::Story(), at))) return;
  // The callback captures the index by value and not the row. If it runs later, the boost still
  // goes to the ship that was clicked, even when this row has been scrolled to another one.
  InGameManager::I()->OnPayment(
      ePayment_Type::AD, 0,
      [at] {
        InGameManager::I()->AdBoostShip(at);
        RefreshPopup();
      },
      eAdsDisplacement::ShipReadyBoost);
}

// No check is made here; the click relies on Refresh showing the button only for an unlocked ship
// that is neither under repair nor already the ready one.
void Item_Shipyard::OnClick_Ready() {
  InGameManager::I()->NextTutorial(eTutorial::Tuto3_4);
  InGameManager::I()->ReadyShip(index);
  RefreshPopup();
}

void Item_Shipyard::OnClick_Detail() {
  if (auto* popup = UIManager::I()->Show_Popup<Popup_ShipInfo>(eUI_Popup::Popup_ShipInfo)) {
    // The info popup receives a callback with no captures, so it can refresh the list without
    // holding on to this row.
    popup->Initialize(index, [] { RefreshPopup(); });
  }
}

// Looks the popup up at the moment of the call and does nothing if it is not active, so callbacks
// may run after it has closed.
void Item_Shipyard::RefreshPopup() {
  if (auto* popup = Popup_Base::GetActivePopup<Popup_Shipyard>()) popup->Refresh();
}

// Ends the repair loop with the row. The id goes back to zero so that a later Refresh does not
// stop a dead routine; the bar moves again only after that Refresh.
void Item_Shipyard::OnDisable() {
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
}

}  // namespace tidebook
