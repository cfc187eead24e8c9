/*
 * Takes the player through the end of a sailing day in two steps: sharing out food, then deciding
 * how the voyage goes on. is_food_view and the voyage's is_returning flag together decide what is
 * shown, and Build redraws from the voyage, ship and wallet records, keeping no copy of their
 * numbers. A ration changed on a crew card comes back through on_change_handler to Build, so the
 * totals follow at once. Sailing on and turning home both end in SailOn, while giving up ends the
 * voyage without another day.
 */
#include "ui/popups/Popup_FinishDay.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "rules/commands/VoyageChecks.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/LocalText.h"
#include "tables/l_Language.h"
#include "tables/l_ShipType.h"
#include "ui/frame/CountingLabel.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/popups/PopupLayout.h"

namespace tidebook {

namespace {

constexpr float kWidth = Popup_Base::kLogPageWidth;
constexpr float kHeight = Popup_Base::kLogPageHeight;
constexpr float kSide = 48.0f;
constexpr float kShipSize = 300.0f;
// Down to just above the buttons: the figure's water reaches below the ship.
constexpr float kShipPlaceHeight = 420.0f;
constexpr float kButtonWidth = 400.0f;
constexpr float kCardGap = 12.0f;

TextStyle Body(TextAlign align = TextAlign::Left) {
  return ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, align);
}

// Wrapping is off so that a long number stays on one line; both users below change the alignment
// to left.
TextStyle Number() {
  TextStyle style = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Right);
  style.wrap = false;
  return style;
}

// How far down the figure's pictures reach, in its own units.
float ShipReach(const GameObject& figure) {
  // Starting from the figure's own height gives a figure without children a sensible answer. For a
  // height of 200 and a child at y 150 that is 120 high, the reach is 270. Only direct children
  // are looked at, by position and size.
  float reach = figure.transform().size.y;
  for (const auto& child : figure.children()) {
    reach = std::max(reach, child->transform().position.y + child->transform().size.y);
  }
  return reach;
}

}  // namespace

void Popup_FinishDay::BuildView(GameObject& view) {
  Popup_FinishDay& popup = view.AddComponent<Popup_FinishDay>();
  GameObject& card = popup.BuildLogPage();
  const float button_y = PopupLayout::BottomButtonY(kHeight);

  // The food and sailing nodes both cover the whole card and are shown in turn. The forward
  // buttons hang on the card itself, so Build has to switch them separately.
  GameObject& food = ViewBuilder::Node(card, "Food", 0, 0, kWidth, kHeight);
  PopupLayout::Heading(food, e_Language::Title_Food, kWidth);
  PopupLayout::Subheading(food, e_Language::Msg_Food, kWidth);
  GameObject& cards = ViewBuilder::Node(food, "Cards", kSide, 200, kWidth - 2 * kSide, Item_EventSailor::kHeight);
  for (std::size_t i = 0; i < popup.item_card.size(); ++i) {
    GameObject& node = ViewBuilder::Node(cards, "Crew" + std::to_string(i), 0, 0, Item_EventSailor::kWidth,
                                         Item_EventSailor::kHeight);
    popup.item_card[i] = &Item_EventSailor::Build(node);
    // The cards do not update the totals themselves; this call repaints the remaining food and the
    // warning after a change.
    popup.item_card[i]->on_change_handler = [&popup] { popup.Build(); };
  }
  // The tutorial points at the captain's up arrow first, then at the first sailor's.
  popup.item_card[1]->btn_food_up->gameObject().AddComponent<TutorialTarget>("obj_tuto_7_4");
  ViewBuilder::LidText(food, "RemainFoodLabel", e_Language::Msg_RemainFood, Body(), kSide, 640, 420, 60);
  TextStyle remain = Number();
  remain.align = TextAlign::Left;
  // The label and its CountingLabel sit on the same object, which is how BuildFoodView gets from
  // one to the other to set the colour.
  popup.text_remain_food = &ViewBuilder::Text(food, "RemainFood", "", remain, kWidth - kSide - 240, 630, 240, 60)
                                .gameObject()
                                .AddComponent<CountingLabel>();
  popup.text_remain_food->format = "{0}";
  ViewBuilder::Icon(food, "FoodIcon", "bread", palette::Brass, kWidth - kSide - 304, 636, 48);
  TextStyle warning = Body();
  warning.color = palette::SignalRed;
  popup.text_no_ration = &ViewBuilder::Text(food, "NoRation", "", warning, kSide, 720, kWidth - 2 * kSide, 60);
  popup.obj_food = &food;

  GameObject& sailing = ViewBuilder::Node(card, "Sailing", 0, 0, kWidth, kHeight);
  PopupLayout::Heading(sailing, e_Language::Title_SailingStatus, kWidth);
  // Both places cover the same rectangle. They are kept apart because PlaceShip tells by the place
  // whether the ship must be mirrored.
  popup.tran_go_ship = &ViewBuilder::Node(sailing, "GoShip", kSide, 220, kShipSize, kShipPlaceHeight);
  popup.tran_return_ship = &ViewBuilder::Node(sailing, "ReturnShip", kSide, 220, kShipSize, kShipPlaceHeight);
  popup.obj_go = &ViewBuilder::Icon(sailing, "Go", "fast-forward-button", palette::Sea, 360, 330, 88).gameObject();
  popup.obj_return = &ViewBuilder::Icon(sailing, "Return", "return-arrow", palette::Brass, 360, 330, 88).gameObject();
  TextStyle message = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold, TextAlign::Center, palette::Sea);
  popup.obj_go_message =
      &ViewBuilder::LidText(sailing, "GoMessage", e_Language::SailingStatusMsg1, message, kSide, 130, kWidth - 2 * kSide,
                             56)
           .gameObject();
  popup.obj_return_message =
      &ViewBuilder::LidText(sailing, "ReturnMessage", e_Language::SailingStatusMsg2, message, kSide, 130,
                             kWidth - 2 * kSide, 56)
           .gameObject();
  // The ship's place ends at 348 and the direction icon at 448, so a column from 470 clears both.
  const float column_x = 470;
  const float column_w = kWidth - kSide - column_x;
  popup.text_skill = &ViewBuilder::Text(sailing, "Skill", "", Body(), column_x, 240, column_w, 56);
  popup.text_go_speed = &ViewBuilder::Text(sailing, "GoSpeed", "", Body(), column_x, 320, column_w, 56);
  popup.text_return_speed = &ViewBuilder::Text(sailing, "ReturnSpeed", "", Body(), column_x, 320, column_w, 56);
  ViewBuilder::LidText(sailing, "DistanceLabel", e_Language::SailingStatusDistance, Body(), column_x, 400, column_w,
                       56);
  TextStyle distance = Number();
  distance.align = TextAlign::Left;
  popup.text_remain_dis = &ViewBuilder::Text(sailing, "Distance", "", distance, column_x, 460, column_w, 60);
  popup.obj_sailing = &sailing;

  // Continue, Set Sail and OK share this corner of the card; Build shows one of them at a time.
  Button& right = ViewBuilder::LidButton(card, "Right", e_Language::Continue, Button::Look::Ink,
                                         kWidth - kSide - kButtonWidth, button_y, kButtonWidth, "fast-forward-button");
  right.onClick = [&popup] { popup.OnClick_Right(); };
  right.gameObject().AddComponent<TutorialTarget>("obj_tuto_7_5");
  popup.obj_food_button = &right.gameObject();
  // Giving up stands apart, above the two ways on.
  Button& give_up = ViewBuilder::LidButton(sailing, "GiveUp", e_Language::AbandonSail, Button::Look::Danger, kSide,
                                           button_y - layout::TouchTarget - 24, kButtonWidth, "broken-bone");
  give_up.onClick = [&popup] { popup.OnClick_GiveUp(); };
  Button& turn = ViewBuilder::LidButton(sailing, "TurnHome", e_Language::Btn_TurnHome, Button::Look::Parchment,
                                        kSide, button_y, kButtonWidth, "return-arrow");
  turn.onClick = [&popup] { popup.OnClick_Return(); };
  turn.gameObject().AddComponent<TutorialTarget>("obj_tuto_7_8");
  popup.obj_turn_home_button = &turn.gameObject();
  Button& go = ViewBuilder::LidButton(card, "Go", e_Language::Set_Sail, Button::Look::Ink,
                                      kWidth - kSide - kButtonWidth, button_y, kButtonWidth, "sailboat");
  go.onClick = [&popup] { popup.OnClick_Go(); };
  popup.obj_sailing_button = &go.gameObject();
  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, kWidth - kSide - kButtonWidth,
                                      button_y, kButtonWidth, "anchor");
  // OK does the same as Set Sail. It is the button for the way home, where turning round is no
  // longer offered.
  ok.onClick = [&popup] { popup.OnClick_Go(); };
  popup.obj_return_button = &ok.gameObject();
}

void Popup_FinishDay::Initialize() {
  // Opening starts with the food step again, whichever step was shown last.
  is_food_view = true;
  DataController* controller = GameManager::I()->DataController();
  d_Story* story = controller ? controller->cur_story() : nullptr;
  // Without a story the records are not fetched and nothing is redrawn; Build also returns while
  // sail_data is null.
  if (!story) return;
  sail_data = &story->data_sail;
  // There may be no ship: the speed then reads as 0 and no picture is placed, so later uses of
  // ship_data must keep checking for null.
  ship_data = story->Cur_Ship();
  wallet_data = &story->data_wallet;
  Build();
}

// Outbound, the sailing step offers Set Sail and Turn Home; homeward it offers only OK. Giving up
// is part of the sailing node and so shows on both legs.
void Popup_FinishDay::Build() {
  if (!sail_data) return;
  const bool returning = sail_data->is_returning;
  obj_food->SetActive(is_food_view);
  obj_food_button->SetActive(is_food_view);
  obj_sailing->SetActive(!is_food_view);
  obj_sailing_button->SetActive(!is_food_view && !returning);
  obj_turn_home_button->SetActive(!is_food_view && !returning);
  obj_return_button->SetActive(!is_food_view && returning);
  if (is_food_view) BuildFoodView();
  else BuildSailingView();
}

void Popup_FinishDay::BuildFoodView() {
  // What the night will really take: the rations of the sailors still aboard.
  const std::int32_t remain = wallet_data->food - VoyageChecks::NightFood(*sail_data);
  // The figure may fall below zero, as 5 food against a need of 8 gives -3. It is shown as it is
  // in the warning colour and does not hold the player back.
  text_remain_food->SetValue(remain);
  text_remain_food->gameObject().GetComponent<Label>()->SetColor(remain < 0 ? UIManager::I()->Warnning_Color()
                                                                            : UIManager::I()->Default_Color());
  const std::int32_t hungry = VoyageChecks::SailorsWithoutRation(*sail_data);
  // The warning takes the number of sailors without a ration; at zero the text is cleared, so an
  // earlier warning does not linger after the rations are changed.
  text_no_ration->SetText(hungry > 0 ? TextFormat::Format(l_Language::GetLanguage(RefusalText(CommandRefusal::NoRationWarning)), hungry)
                                     : "");
  // Who deserted, went missing or died eats nothing and leaves the list.
  std::vector<d_Sailor*> present;
  for (d_Sailor* sailor : sail_data->list_sailor) {
    if (sailor->Is_Freedom()) present.push_back(sailor);
  }
  // The crew's cards stand side by side in the middle of the row, one per crew member.
  const std::size_t crew = std::min(present.size(), item_card.size());
  // Three cards have two gaps between them, 24 units in all. The test for an empty crew matters
  // because the count is unsigned: 0 - 1 would wrap round to a huge number and throw the row far
  // off.
  const float row = static_cast<float>(crew) * Item_EventSailor::kWidth + static_cast<float>(crew ? crew - 1 : 0) * kCardGap;
  const float left = (kWidth - 2 * kSide - row) / 2;
  for (std::size_t i = 0; i < item_card.size(); ++i) {
    GameObject& node = item_card[i]->gameObject();
    // Slots beyond the crew are hidden, which also clears the card of someone who has left.
    // Sailors beyond the last slot get no card.
    node.SetActive(i < crew);
    if (i >= crew) continue;
    node.transform().position.x = left + static_cast<float>(i) * (Item_EventSailor::kWidth + kCardGap);
    // The index is a place among those present, not in list_sailor: when the second of three has
    // gone, the third takes the second card. Cards are therefore bound again on each build.
    item_card[i]->Initialize_Food(*present[i]);
  }
}

void Popup_FinishDay::BuildSailingView() {
  const bool returning = sail_data->is_returning;
  obj_go->SetActive(!returning);
  obj_go_message->SetActive(!returning);
  obj_return->SetActive(returning);
  obj_return_message->SetActive(returning);
  text_skill->SetText(l_Language::GetLanguage(e_Language::SailingStatusSkill) +
                      std::to_string(sail_data->Get_SailorSumStat(e_EffectType::Sailing)));
  // The sign is dropped, so a speed of -40 reads as 40 a day; the direction is told by the icon
  // and the message instead.
  const std::string speed = LocalText::SpeedPerDay(std::abs(ship_data ? ship_data->speed : 0));
  // Both labels get the same text and lie on the same spot; only the one for the current leg is
  // shown.
  text_go_speed->SetText(speed);
  text_return_speed->SetText(speed);
  text_go_speed->gameObject().SetActive(!returning);
  text_return_speed->gameObject().SetActive(returning);
  text_remain_dis->SetText(LocalText::Distance(sail_data->sail_distance));
  PlaceShip(returning ? *tran_return_ship : *tran_go_ship);
}

void Popup_FinishDay::PlaceShip(GameObject& place) {
  // Each build of the sailing step comes through here, so the old picture goes first or they would
  // pile up. Clearing the pointer matters because the returns below can leave the popup without a
  // picture.
  if (ship_picture_) {
    ship_picture_->world().Destroy(*ship_picture_);
    ship_picture_ = nullptr;
  }
  const auto& types = l_ShipType::Dic();
  // A missing ship, an unloaded table, an unknown ship type or a picture that fails to load just
  // leaves the place empty.
  if (!ship_data || !types) return;
  const auto row = types->find(ship_data->Type());
  if (row == types->end()) return;
  ship_picture_ = ResourceHelper::Load_ShipObejct(row->second.ShipAssetname(), &place);
  if (!ship_picture_) return;
  // The ship's figure keeps its own proportions, with all of the water its picture reaches down
  // to, inside the place, centred across it.
  Transform& figure = ship_picture_->transform();
  const float reach = ShipReach(*ship_picture_);
  // The smaller factor wins so that the figure fits both ways. A figure 600 wide that reaches down
  // 700 gets min(0.5, 0.6) = 0.5 and is drawn 300 wide and 350 deep. A size of zero would divide
  // by zero, so 1 is used for that side.
  const float scale = std::min(figure.size.x > 0 ? kShipSize / figure.size.x : 1.0f,
                               reach > 0 ? kShipPlaceHeight / reach : 1.0f);
  // With the pivot halfway across, the negative x scale used for the way home flips the ship about
  // its own middle, so it stays inside the place.
  figure.pivot = {0.5f, 0.0f};
  figure.position = {kShipSize / 2, 0.0f};
  // Homeward the ship faces the other way.
  figure.scale = {&place == tran_return_ship ? -scale : scale, scale};
}

// This goes one way only: nothing on the sailing step leads back to the food, and sailors left
// without a ration do not stop it.
void Popup_FinishDay::OnClick_Right() {
  is_food_view = false;
  Build();
  // Reported after Build, when the sailing step is already showing.
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_5);
}

void Popup_FinishDay::SailOn() {
  // The day is moved on before its page is opened, and this popup closes last, once the new page
  // has been asked for.
  InGameManager::I()->NextSailDay();
  UIManager::I()->Show_Paper(true, eUI_Paper::Page_NextDay);
  OnClose();
}

void Popup_FinishDay::OnClick_Go() { SailOn(); }

void Popup_FinishDay::OnClick_Return() {
  // Nothing is changed until the player agrees. The callback uses this popup, so it must still
  // exist when the answer comes.
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::SailReturnMsg), [this] {
    // The turn is made before SailOn, so that the next day is sailed with the ship already heading
    // home.
    InGameManager::I()->ReturnShip();
    SailOn();
  });
  // This stands outside the callback: the tutorial moves on with the tap itself, whether or not
  // the player then agrees to turn.
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_8);
}

void Popup_FinishDay::OnClick_GiveUp() {
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::SailGIvingupMsg), [this] {
    // The pay-out follows only a give-up the rules took: a voyage that ended meanwhile was paid.
    if (InGameManager::I()->GiveUpSail()) InGameManager::I()->EndSail();
    // The page is refreshed and the popup closed even when the give-up was refused, so the player
    // is left looking at the voyage as it now stands.
    if (Paper_Base* paper = UIManager::I()->Get_Current_Paper()) paper->RefreshPaper();
    OnClose();
  });
}

}  // namespace tidebook
