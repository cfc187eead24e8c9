/*
 * Presents a finished voyage on one page with two faces, then sends the player on to port.
 * BuildView makes the widgets and fills the popup's pointers; Initialize takes the sail, ship and
 * wallet records from the current story and picks the first face. Build switches faces by
 * is_cargo_view: the cargo face leads on through OnClick_Right, the crew face through ShowOk,
 * reached at once or at the end of loop_level_up. No pay-out is worked out here, so gold and
 * experience must already be settled when Initialize runs.
 */
#include "ui/popups/Popup_FinishSail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/LocalText.h"
#include "ui/frame/CountingLabel.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_CargoIcon.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/Popup_Level.h"

namespace tidebook {

namespace {

constexpr float kWidth = Popup_Base::kLogPageWidth;
constexpr float kCardGap = 12.0f;
constexpr float kHeight = Popup_Base::kLogPageHeight;
constexpr float kSide = 48.0f;
constexpr float kCargoListHeight = 150.0f;
constexpr float kCargoIconWidth = 130.0f;

// The number is right-aligned in a box 240 wide that ends at the page's side margin, so rows built
// at different heights line up on their last digit. The icon starts 300 from that margin and is 48
// wide, which leaves 12 before the box. The counter is added to the label's own object, so callers
// set the sum through the returned CountingLabel.
CountingLabel& GoldRow(GameObject& parent, const char* name, e_Language lid, float y) {
  TextStyle label = ViewBuilder::LineStyle(type_size::Body);
  ViewBuilder::LidText(parent, std::string(name) + "Label", lid, label, kSide, y, 420, 60);
  ViewBuilder::GoldIcon(parent, std::string(name) + "Icon", kWidth - kSide - 300, y + 4, 48);
  TextStyle number = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Right);
  number.wrap = false;
  Label& value = ViewBuilder::Text(parent, name, "", number, kWidth - kSide - 240, y - 4, 240, 60);
  return value.gameObject().AddComponent<CountingLabel>();
}

// Numbers shown on opening count up from nothing.
void CountUp(CountingLabel& label, std::int32_t value) {
  label.SetValue(0);
  label.SetValue(value);
}

}  // namespace

// Reads no record, so nothing built here may depend on the voyage. The button callbacks hold the
// popup by reference, so it must live at least as long as its buttons.
void Popup_FinishSail::BuildView(GameObject& view) {
  Popup_FinishSail& popup = view.AddComponent<Popup_FinishSail>();
  GameObject& card = popup.BuildLogPage();
  // The voyage's outcome is the page's heading, above its rule, in the outcome's colour.
  popup.obj_success = &ViewBuilder::Outcome(card, "Heading", e_Language::Title_SailingSuccess, true, TextAlign::Center,
                                            kSide, 36, kWidth - 2 * kSide, 60, type_size::Heading)
                           .gameObject();
  // Lies in the same box as the success heading; SetupHeader turns one on and the other off.
  popup.obj_failure = &ViewBuilder::Outcome(card, "Failure", e_Language::Title_SailingFailure, false, TextAlign::Center,
                                            kSide, 36, kWidth - 2 * kSide, 60, type_size::Heading)
                           .gameObject();
  ViewBuilder::Rule(card, kSide, 104, kWidth - 2 * kSide);
  TextStyle info = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  info.wrap = false;
  popup.text_sail_info = &ViewBuilder::Text(card, "SailInfo", "", info, kSide, 124, 400, 48);
  info.align = TextAlign::Right;
  popup.text_sail_distance = &ViewBuilder::Text(card, "SailDistance", "", info, kWidth - kSide - 400, 124, 400, 48);

  // Both view nodes cover the whole page from its origin. Their children can therefore use page
  // coordinates, and one SetActive hides a complete face.
  GameObject& cargo = ViewBuilder::Node(card, "CargoView", 0, 0, kWidth, kHeight);
  GameObject& icons = ViewBuilder::Node(cargo, "CargoList", kSide, 196, kWidth - 2 * kSide, kCargoListHeight);
  icons.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &icons.AddComponent<ScrollList>(ScrollList::Axis::Horizontal, kCargoIconWidth, 12);
  popup.scroll->SetCellBuilder(
      [](GameObject& cell) { Item_CargoIcon::Build(cell, kCargoIconWidth, kCargoListHeight - 24); });
  popup.scroll->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_CargoIcon>()->ScrollCellIndex(index); });
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  empty.wrap = false;
  popup.obj_cargo_empty =
      &ViewBuilder::LidText(cargo, "CargoEmpty", e_Language::EmptyCargoMsg, empty, kSide, 196, kWidth - 2 * kSide,
                             kCargoListHeight)
           .gameObject();
  popup.text_cargo_gold = &GoldRow(cargo, "CargoGold", e_Language::Sail_CargoValue, 400);
  popup.text_gold_total = &GoldRow(cargo, "GoldTotal", e_Language::Sail_GoldTotal, 490);
  popup.text_gold_dist = &GoldRow(cargo, "GoldShared", e_Language::Sail_GoldShared, 580);
  popup.obj_cargo = &cargo;

  GameObject& distribution = ViewBuilder::Node(card, "DistributionView", 0, 0, kWidth, kHeight);
  TextStyle heading = ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Center);
  heading.wrap = false;
  ViewBuilder::LidText(distribution, "Heading", e_Language::SailorDistribution, heading, kSide, 196, kWidth - 2 * kSide, 48);
  GameObject& cards = ViewBuilder::Node(distribution, "Cards", kSide, 270, kWidth - 2 * kSide, Item_EventSailor::kHeight);
  // One card is built for each crew place whatever the size of the crew. The x of 0 is
  // provisional: BuildDistributionView spreads the cards and hides the spare ones.
  for (std::size_t i = 0; i < popup.card_sailor.size(); ++i) {
    GameObject& node = ViewBuilder::Node(cards, "Crew" + std::to_string(i), 0, 0, Item_EventSailor::kWidth,
                                         Item_EventSailor::kHeight);
    popup.card_sailor[i] = &Item_EventSailor::Build(node);
  }
  popup.obj_distribution = &distribution;

  const float button_y = PopupLayout::BottomButtonY(kHeight);
  Button& right = ViewBuilder::LidButton(card, "Right", e_Language::Continue, Button::Look::Ink, kWidth - kSide - 360,
                                         button_y, 360, "fast-forward-button");
  right.onClick = [&popup] { popup.OnClick_Right(); };
  right.gameObject().AddComponent<TutorialTarget>("obj_tuto_7_11");
  popup.obj_right_button = &right.gameObject();
  Button& ok = PopupLayout::BottomButton(card, e_Language::OK, kWidth, kHeight);
  ok.onClick = [&popup] { popup.OnClick_Ok(); };
  // Shares its target name with the Right button. The two don't compete for it, because Build
  // hides OK and ShowOk is reached only on the crew face, where Right is hidden.
  ok.gameObject().AddComponent<TutorialTarget>("obj_tuto_7_11");
  popup.obj_ok_button = &ok.gameObject();
}

void Popup_FinishSail::Initialize() {
  DataController* controller = GameManager::I()->DataController();
  d_Story* story = controller ? controller->cur_story() : nullptr;
  if (!story) return;
  // Reopened after the crew's share was read, the summary goes on from the level changes.
  is_cargo_view = !story->Has_Seen(eVoyageEndSeen::CrewShare);
  // These point into the story's own records, so the story must outlive the popup's use of them.
  // They have to be set before Build and SetupHeader, which dereference the sail and wallet
  // without a check; only the ship may be null.
  data_sail = &story->data_sail;
  data_ship = story->Cur_Ship();
  data_wallet = &story->data_wallet;
  Build();
  SetupHeader();
}

void Popup_FinishSail::SetupHeader() {
  obj_success->SetActive(!data_sail->is_failure);
  obj_failure->SetActive(data_sail->is_failure);
  text_sail_info->SetText(LocalText::VoyageSummary(data_sail->sail_count, data_sail->sail_days));
  text_sail_distance->SetText(LocalText::Distance(data_sail->sail_total_distance));
}

// Can run again on an open popup: each call sets the visibility of both faces and both buttons
// anew.
void Popup_FinishSail::Build() {
  obj_cargo->SetActive(is_cargo_view);
  obj_right_button->SetActive(is_cargo_view);
  obj_distribution->SetActive(!is_cargo_view);
  // Hidden on either face, so the page can't be confirmed until ShowOk has run.
  obj_ok_button->SetActive(false);
  if (is_cargo_view) BuildCargoView();
  else BuildDistributionView();
}

void Popup_FinishSail::BuildCargoView() {
  // Without a ship the cargo counts as worth 0 and the list is emptied, which also brings up the
  // empty-hold text.
  const std::int32_t cargo = data_ship ? data_ship->GetTotalCargoPrice() : 0;
  scroll->SetTotalCount(data_ship ? static_cast<int>(data_ship->list_cargo.size()) : 0);
  scroll->RefillFromStart();
  obj_cargo_empty->SetActive(!data_ship || data_ship->list_cargo.empty());
  // The pay-out has already sold the cargo into the voyage gold and turned the crew's share of
  // it into experience; what is left is the captain's, paid out in port.
  CountUp(*text_cargo_gold, cargo);
  CountUp(*text_gold_total, data_wallet->gold_sail);
  // The shared part is the voyage gold less what remains: with gold_sail 1000 and gold_remain 700
  // the row shows 300.
  CountUp(*text_gold_dist, data_wallet->gold_sail - data_wallet->gold_remain);
}

void Popup_FinishSail::BuildDistributionView() {
  // The crew's cards stand side by side in the middle of the row; each fills its level bar.
  const std::size_t crew = std::min(data_sail->list_sailor.size(), card_sailor.size());
  // There is one gap fewer than there are cards: 3 cards take 3 card widths plus 2 * 12 = 24. The
  // test for an empty crew matters because crew is unsigned, and 0 - 1 would wrap round to a huge
  // number.
  const float row = static_cast<float>(crew) * Item_EventSailor::kWidth + static_cast<float>(crew ? crew - 1 : 0) * kCardGap;
  // Measured inside the Cards node, which already starts at the side margin, so the margin isn't
  // added again.
  const float left = (kWidth - 2 * kSide - row) / 2;
  for (std::size_t i = 0; i < card_sailor.size(); ++i) {
    GameObject& node = card_sailor[i]->gameObject();
    node.SetActive(i < crew);
    if (i >= crew) continue;
    node.transform().position.x = left + static_cast<float>(i) * (Item_EventSailor::kWidth + kCardGap);
    // The card is given the same duration that loop_level_up waits, which keeps the bars and the
    // first level popup in step.
    card_sailor[i]->Initialize_Finish(*data_sail->list_sailor[i], level_up_time);
  }
  // Decides whether there is anything to wait for. Sailors for whom Is_Freedom is false don't
  // count. Levels are tested beside progress because a sailor can gain a level and land on the
  // same progress as before, which the progress test alone would miss.
  bool changed = false;
  for (const d_Sailor* sailor : data_sail->list_sailor) {
    if (sailor->Is_Freedom() && (sailor->earn_lv != 0 || sailor->GetExpProgress() != sailor->pre_progress)) {
      changed = true;
    }
  }
  if (changed) StartRoutine(loop_level_up());
  else ShowOk();
}

// Runs across many frames, reading data_sail after each pause, so the sail record must stay in
// place until it ends.
Routine Popup_FinishSail::loop_level_up() {
  co_await WaitSeconds{level_up_time};
  // One level popup at a time, each closed by the player before the next.
  for (std::size_t i = 0; i < data_sail->list_sailor.size(); ++i) {
    const d_Sailor* sailor = data_sail->list_sailor[i];
    if (sailor->earn_lv == 0) continue;
    Popup_Level* level = UIManager::I()->Show_Popup<Popup_Level>(eUI_Popup::Popup_Level);
    // A popup that could not be shown is skipped rather than waited for, so the loop still gets to
    // ShowOk.
    if (!level) continue;
    level->Initialize_Sailor(*sailor);
    // The popup counts as closed once it has left the list of open popups. The pointer is captured
    // by value and only compared, never dereferenced, so the test doesn't need the popup to exist
    // still.
    co_await WaitUntil{[level] {
      const auto& open = Popup_Base::list_popup();
      return std::find(open.begin(), open.end(), level) == open.end();
    }};
  }
  ShowOk();
}

// The single place that turns OK on, and therefore the point where the crew face counts as
// finished, with or without level changes.
void Popup_FinishSail::ShowOk() {
  obj_ok_button->SetActive(true);
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_12);
}

void Popup_FinishSail::OnClick_Right() {
  // Reported first: a distribution with nothing to fill shows OK at once and reports the next step.
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_11);
  // Reports the step that Initialize asks about, the one that decides which face a reopened
  // summary begins with.
  InGameManager::I()->SeeVoyageEnd(eVoyageEndSeen::CrewShare);
  // Must change before Build, which chooses the face from it; otherwise the cargo would be shown
  // again.
  is_cargo_view = false;
  Build();
  SetupHeader();
}

// Reports the later of the page's two steps. The port page is requested before this popup closes,
// and the tutorial moves on last.
void Popup_FinishSail::OnClick_Ok() {
  // The voyage has ended and its summary is read, so the story's place is the port: a forward
  // turn to the port page.
  InGameManager::I()->SeeVoyageEnd(eVoyageEndSeen::LevelUps);
  UIManager::I()->Show_InGame();
  OnClose();
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_13);
}

}  // namespace tidebook
