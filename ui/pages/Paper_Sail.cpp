/*
 * Runs the sailing day: the left page shows weather, ship and crew, the right page the voyage
 * line, wallet, tools and the button for the day's next step. BuildView creates the nodes and
 * calls Setup, which takes pointers into the current story and fills both pages from them.
 * StartPaper then releases lock_button and checks whether the voyage is over. While the page is
 * enabled, a wallet change updates the two numbers and a change of the event state runs
 * RefreshPaper, which redraws button, crew and ship but leaves the weather as Setup made it. The
 * actions themselves happen in popups.
 */
#include "ui/pages/Paper_Sail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/render/Mask.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/LocalText.h"
#include "services/SoundManager.h"
#include "services/utility/GameUtility.h"
#include "tables/e_BuffType.h"
#include "tables/l_Language.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"
#include "ui/deck/DeckController.h"
#include "ui/items/Item_Ship.h"
#include "ui/deck/WeatherController.h"
#include "ui/frame/CountingLabel.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pet/PetBridge.h"
#include "ui/pet/PetController.h"
#include "ui/popups/Popup_Cargo.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/popups/Popup_Event.h"
#include "ui/popups/Popup_FinishDay.h"
#include "ui/popups/Popup_FinishSail.h"
#include "ui/popups/Popup_ResultDay.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_Setting.h"
#include "ui/popups/Popup_ShipInfo.h"
#include "ui/popups/Popup_Tutorial.h"

namespace tidebook {

namespace {

constexpr float kDayButtonWidth = 560.0f;
constexpr float kDayButtonX = (ViewBuilder::kPageWidth - kDayButtonWidth) / 2;
// Leaves 120 free below the day's button; the ship's badge is placed upwards from this line.
constexpr float kDayButtonY = ViewBuilder::kPageHeight - 120 - layout::TouchTarget;
// Where each crew place's speech bubble hangs from, as the bubble reads a speaker's offset:
// every bubble opens towards the middle of the deck and stays on the page.
constexpr float kSpeechX[DeckLayout::kCrewPlaces] = {500.0f, 200.0f, -200.0f, -500.0f};
// Clears the debuff icon: a sailor's node starts 250 above the feet, the icon's top lies at 330,
// and the bubble hangs from 344.
constexpr float kSpeechY = DeckLayout::kFeetY - 344;
const Color kStormDarkness = palette::Night.WithAlpha(0.28f);
// The order is the priority, as there is one icon per sailor: someone both diseased and starving
// is shown as diseased.
constexpr e_BuffType kShownDebuffs[] = {e_BuffType::Injury, e_BuffType::Disease, e_BuffType::Drunken,
                                        e_BuffType::Starving};

d_Story* Story() {
  DataController* controller = GameManager::I()->DataController();
  return controller ? controller->cur_story() : nullptr;
}

Image& Overlay(GameObject& page, const char* name, float h, Color color) {
  return ViewBuilder::Block(page, name, 0, 0, DeckLayout::kWidth, h, color);
}

// The storm's darkness over the page but for the areas the ship and the event sway over:
// the weather view darkens those beneath them (WeatherController::Darken), so the ship moves
// over a still darkness instead of under one drawn again as it moves. Laid in pieces that meet
// edge to edge around those areas.
GameObject& Darkness(GameObject& page, const std::vector<RectF>& swaying, Color color) {
  GameObject& darkness = ViewBuilder::Node(page, "Darkness", 0, 0, DeckLayout::kWidth, ViewBuilder::kPageHeight);
  // The edges of the areas cut the page into a grid, and each cell is then wholly inside or wholly
  // outside every area. One area from x 100 to 300 and y 200 to 400 gives columns 0, 100, 300,
  // kWidth and rows 0, 200, 400, kPageHeight: one full-width piece above, two pieces beside the
  // area, one full-width piece below. With no areas a single piece covers the page.
  std::vector<float> columns{0.0f, DeckLayout::kWidth};
  std::vector<float> rows{0.0f, ViewBuilder::kPageHeight};
  for (const RectF& area : swaying) {
    columns.insert(columns.end(), {area.x, area.Right()});
    rows.insert(rows.end(), {area.y, area.Bottom()});
  }
  // Sorted cuts make neighbours in the list neighbours on the page. Equal cuts, as from an area
  // that touches the page's edge, are dropped because they would make cells of no width or height.
  for (std::vector<float>* cuts : {&columns, &rows}) {
    std::sort(cuts->begin(), cuts->end());
    cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
  }
  auto swayed_over = [&swaying](Vector2 point) {
    return std::any_of(swaying.begin(), swaying.end(), [point](const RectF& area) { return area.Contains(point); });
  };
  int piece = 0;
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    const float top = rows[row], height = rows[row + 1] - top;
    // Cells are tested at their centre, since a point on a cut would lie on the border of two
    // cells and its answer would depend on how Contains treats edges.
    const float middle = top + height * 0.5f;
    // Neighbouring cells outside the swept areas join into one piece.
    for (std::size_t first = 0; first + 1 < columns.size();) {
      std::size_t last = first + 1;
      // Here last is first + 1, so this tests the single cell at first. If it is swept, the search
      // moves on to the next cell and lays nothing.
      if (swayed_over({(columns[first] + columns[last]) * 0.5f, middle})) {
        first = last;
        continue;
      }
      while (last + 1 < columns.size() && !swayed_over({(columns[last] + columns[last + 1]) * 0.5f, middle})) ++last;
      // The pieces meet but do not overlap: the color is translucent, and an overlap would show as
      // a darker stripe.
      ViewBuilder::Block(darkness, "Piece" + std::to_string(piece++), columns[first], top, columns[last] - columns[first],
                         height, color);
      first = last;
    }
  }
  return darkness;
}

// Icon and number share a middle line: the icon runs from 164 to 220 and the text box from 156 to
// 228, both centred on 192. The number starts 16 to the right of the icon. CountingLabel sits on
// the label's own object, and ShowWallet gives it the values.
CountingLabel& WalletRow(GameObject& page, const char* name, const char* icon, float x) {
  ViewBuilder::Icon(page, std::string(name) + "Icon", icon, palette::Brass, x, 164, 56);
  TextStyle number = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold);
  number.vertical_align = TextVerticalAlign::Middle;
  number.wrap = false;
  Label& label = ViewBuilder::Text(page, name, "", number, x + 72, 156, 300, 72);
  return label.gameObject().AddComponent<CountingLabel>();
}

// The caption is 200 wide and starts 44 left of the button, so its centre lies 56 right of the
// button's left edge. The three callers place their buttons 294 apart.
Button& ToolButton(GameObject& page, const char* name, const char* icon, e_Language caption, float x) {
  Button& button = ViewBuilder::IconButton(page, name, icon, Button::Look::Parchment, x, 300);
  TextStyle small = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  ViewBuilder::LidText(page, std::string(name) + "Caption", caption, small, x - 44, 424, 200, 36);
  return button;
}

}  // namespace

void Paper_Sail::BuildView(GameObject& view) {
  Paper_Sail& paper = view.AddComponent<Paper_Sail>();
  paper.BuildSpread();

  GameObject& left = paper.LeftPage();
  paper.tran_weather = &ViewBuilder::Node(left, "Environment", 0, 0, DeckLayout::kWidth, DeckLayout::kSkyHeight);
  paper.tran_weather->AddComponent<Mask>();
  paper.tran_ship = &ViewBuilder::Node(left, "Ship", 0, DeckLayout::kDeckY, DeckLayout::kWidth, DeckLayout::kDeckHeight);
  // Only the storm darkens the page, over the storm's sea.
  paper.obj_darkness = &Darkness(left, WeatherController::SweptAreas(false), kStormDarkness);
  paper.obj_fog = &Overlay(left, "Fog", DeckLayout::kSkyHeight, palette::Parchment.WithAlpha(0.62f)).gameObject();
  ViewBuilder::Icon(*paper.obj_fog, "FogBank", "fog", palette::FadedInk.WithAlpha(0.6f), 120, 220, 300);
  ViewBuilder::Icon(*paper.obj_fog, "FogBank2", "fog", palette::FadedInk.WithAlpha(0.5f), 520, 300, 260);
  paper.obj_rain = &ViewBuilder::Node(left, "Rain", 0, 0, DeckLayout::kWidth, ViewBuilder::kPageHeight);
  paper.obj_rain->AddComponent<Mask>();
  for (int i = 0; i < 4; ++i) {
    // The clouds stand at x 30, 250, 470 and 690, with every second one 40 lower, so the row does
    // not look ruled.
    ViewBuilder::Icon(*paper.obj_rain, "Rain" + std::to_string(i), "heavy-rain", palette::Night.WithAlpha(0.55f),
                      30 + i * 220.0f, 150 + (i % 2) * 40.0f, 200)
        .tint_in_raster = true;
  }
  // The clouds alone do not make it rain: streaks fall from the top of the sky onto the deck.
  GameObject& drops = ViewBuilder::Node(*paper.obj_rain, "Drops", 0, 0, DeckLayout::kWidth, 2);
  drops.AddComponent<ParticleEmitter>(ParticleSettings::Rain(DeckLayout::kWidth)).Play();
  // Drawn again on every frame with the rain beneath it.
  Image& thunder = ViewBuilder::Icon(left, "Thunder", "lightning-branches", palette::Brass, 380, 40, 180);
  thunder.tint_in_raster = true;
  paper.obj_thunder = &thunder.gameObject();
  for (int i = 0; i < DeckLayout::kCrewPlaces; ++i) {
    // The node is 180 wide and centred on the crew place, with its foot on kFeetY. It is built for
    // each place whether or not a sailor stands there, so OnClick_Sailor has to check the index.
    paper.tran_char[i] = &ViewBuilder::Node(left, "Sailor" + std::to_string(i + 1), DeckLayout::kPlaceX[i] - 90,
                                            DeckLayout::kFeetY - 250, 180, 250);
    paper.tran_char[i]->AddComponent<Button>(Button::Look::Bare).onClick = [&paper, i] {
      paper.OnClick_Sailor(static_cast<std::size_t>(i));
    };
    paper.debuff_icon[i] = &ViewBuilder::Icon(left, "Debuff" + std::to_string(i + 1), "", palette::Ink,
                                              DeckLayout::kPlaceX[i] - 32, DeckLayout::kFeetY - 330, 64);
  }
  for (int i = 0; i < DeckLayout::kCrewPlaces; ++i) {
    // The node is shifted by the same offset that loop_speech later passes to the bubble, so node
    // position plus offset gives the speaker's place again. Changing one without the other would
    // point the bubble at the wrong spot.
    GameObject& speech = ViewBuilder::Node(left, "Speech" + std::to_string(i + 1), DeckLayout::kPlaceX[i] - kSpeechX[i],
                                           kSpeechY, 0, 0);
    paper.dialogues[i] = &Popup_Dialogue::Build(speech);
  }
  // The pet perches at the rail's far end, clear of the crew.
  PetBridge::Build(left, DeckLayout::kWidth - 110, DeckLayout::kFeetY - PetController::kSize / 2);

  GameObject& right = paper.RightPage();
  TextStyle heading = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold);
  heading.wrap = false;
  paper.text_sail = &ViewBuilder::Text(right, "Voyage", "", heading, layout::PageMargin, 56, 380, 60);
  heading.align = TextAlign::Right;
  paper.text_days = &ViewBuilder::Text(right, "Days", "", heading, ViewBuilder::kPageWidth - layout::PageMargin - 380,
                                       56, 380, 60);
  ViewBuilder::Rule(right, layout::PageMargin, 124, ViewBuilder::kContentWidth);
  paper.text_gold = &WalletRow(right, "Gold", ViewBuilder::kGoldIcon, layout::PageMargin);
  paper.text_food = &WalletRow(right, "Food", "bread", ViewBuilder::kPageWidth / 2);
  ToolButton(right, "Option", "cog", e_Language::Setting, 108).onClick = [&paper] { paper.OnShow_Option(); };
  ToolButton(right, "Cargo", "wooden-crate", e_Language::Cargo, 402).onClick = [&paper] { paper.OnShow_Cargo(); };
  ToolButton(right, "Ship", "sailboat", e_Language::Title_ShipInfo, 696).onClick = [&paper] { paper.OnShow_ShipInfo(); };
  // The ship's badge fills the page between the tools and the day's button.
  paper.item_ship = &Item_Ship::Build(ViewBuilder::Node(right, "ShipBadge", (ViewBuilder::kPageWidth - Item_Ship::kWidth) / 2,
                                                        kDayButtonY - Item_Ship::kHeight - 24, Item_Ship::kWidth,
                                                        Item_Ship::kHeight));
  auto day_button = [&](const char* name, e_Language lid, const char* icon, void (Paper_Sail::*action)()) {
    Button& button =
        ViewBuilder::LidButton(right, name, lid, Button::Look::Ink, kDayButtonX, kDayButtonY, kDayButtonWidth, icon);
    button.onClick = [&paper, action] { (paper.*action)(); };
    // The three day buttons lie on the same spot and carry the same tutorial name. SetupDayButton
    // keeps one of them active at a time.
    button.gameObject().AddComponent<TutorialTarget>("obj_tuto_event_button");
    return &button.gameObject();
  };
  paper.obj_event_btn = day_button("EventButton", e_Language::Btn_DayEvent, "scroll-unfurled", &Paper_Sail::OnShow_Event);
  paper.obj_next_btn = day_button("NextButton", e_Language::Btn_DayEnd, "night-sleep", &Paper_Sail::OnShow_Next);
  paper.obj_result_btn = day_button("ResultButton", e_Language::Btn_DayResult, "quill-ink", &Paper_Sail::OnShow_Result);
  paper.Setup();
}

// Takes the story's records by pointer, and the rest of the page reads through them, so they have
// to be taken anew if another story object becomes current. Without a story it stops with the page
// locked and the pointers untouched; RefreshPaper checks sail_data for that case.
void Paper_Sail::Setup() {
  lock_button = true;
  d_Story* story = Story();
  if (!story) return;
  ShowWallet();
  sail_data = &story->data_sail;
  ship_data = story->Cur_Ship();
  weather_data = &sail_data->data_weather;
  list_sailor = &sail_data->list_sailor;
  text_sail->SetText(LocalText::VoyageCount(sail_data->sail_count));
  text_days->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::DaysCount), sail_data->sail_days));
  // Comes before SetupDayButton, which chooses the button from the event's state and so has to see
  // it after this call.
  InGameManager::I()->NextEvent();
  SetupDayButton();
  SetupCrew();
  SetupShip();
  // Stops an earlier speech loop before starting one, so that two loops do not talk over each
  // other if Setup runs again.
  StopAllRoutines();
  StartRoutine(loop_speech());
  SetupEnvironment();
}

void Paper_Sail::StartPaper() {
  SoundManager::I()->Play_Sail_BGM();
  lock_button = false;
  Popup_Tutorial::OpenIfRunning();
  CheckFinishSail();
}

// Also the answer to each change of the event state. The end of the voyage is checked against the
// records as they stand before NextEvent; the button, crew and ship are then drawn from what
// NextEvent leaves.
void Paper_Sail::RefreshPaper() {
  if (!sail_data) return;
  CheckFinishSail();
  InGameManager::I()->NextEvent();
  SetupDayButton();
  SetupCrew();
  SetupShip();
}

void Paper_Sail::OnEnable() {
  // The flag keeps a repeated enable from adding the two listeners twice. It is set only once a
  // controller is found, so a later enable can still register.
  if (listening_) return;
  DataController* controller = GameManager::I()->DataController();
  if (!controller) return;
  listening_ = true;
  wallet_listener_ = controller->on_update_wallet_handler.Add([this](const d_Wallet&) { ShowWallet(); });
  event_listener_ = controller->on_update_event_state.Add([this] { RefreshPaper(); });
}

void Paper_Sail::OnDisable() {
  StopAllRoutines();
  if (!listening_) return;
  // Cleared before the manager is looked up, so the page counts as not listening even when there
  // is no manager left to unregister from. Both listeners capture this page and have to be removed
  // before it goes away.
  listening_ = false;
  if (!GameManager::ExistInstance()) return;
  if (DataController* controller = GameManager::I()->DataController()) {
    controller->on_update_wallet_handler.Remove(wallet_listener_);
    controller->on_update_event_state.Remove(event_listener_);
  }
}

void Paper_Sail::ShowWallet() {
  if (d_Story* story = Story()) {
    text_gold->SetValue(story->data_wallet.Total_Gold());
    text_food->SetValue(story->data_wallet.food);
  }
}

// The closing popup waits for three things: the voyage is finished, its current event is finished,
// and the daily log is empty, so a day's result still waiting is read first. As this runs from
// StartPaper and from each refresh, the look for an active popup keeps a second one from opening
// on top.
void Paper_Sail::CheckFinishSail() {
  if (!sail_data->is_finish || !sail_data->cur_event.Is_Finish() || !sail_data->list_daily_log.empty()) return;
  if (Popup_Base::ActivePopup<Popup_FinishSail>()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_FinishSail>(eUI_Popup::Popup_FinishSail)) popup->Initialize();
}

// Picks one button for the day's state. A waiting daily log asks for the result button, and with
// an empty log a finished event gives the next button. An unfinished event without delay gives the
// event button while the log is empty. A delayed, unfinished event gives the event button until
// its state becomes Delay, whatever the log holds; from then on it gives the result button with a
// log and the next button without.
void Paper_Sail::SetupDayButton() {
  obj_next_btn->SetActive(false);
  obj_event_btn->SetActive(false);
  obj_result_btn->SetActive(false);
  const d_Event& event = sail_data->cur_event;
  GameObject* shown = obj_event_btn;
  if (event.Is_Finish() || !event.is_delay || event.state == eEventState::Delay) {
    if (!sail_data->list_daily_log.empty()) shown = obj_result_btn;
    else if (event.Is_Finish() || event.is_delay) shown = obj_next_btn;
  }
  shown->SetActive(true);
}

void Paper_Sail::SetupCrew() {
  UIManager::I()->Show_Deck(*list_sailor);
  for (std::size_t i = 0; i < debuff_icon.size(); ++i) {
    // Places beyond the end of the crew list get no sailor, and their icon is hidden below along
    // with those of sailors who are not free or have none of the shown debuffs.
    const d_Sailor* sailor = i < list_sailor->size() ? (*list_sailor)[i] : nullptr;
    const e_BuffType* found = nullptr;
    if (sailor && sailor->Is_Freedom()) {
      for (const e_BuffType& type : kShownDebuffs) {
        if (sailor->Have_Debuff(type)) {
          found = &type;
          break;
        }
      }
    }
    debuff_icon[i]->gameObject().SetActive(found != nullptr);
    if (found) debuff_icon[i]->SetPicture(ResourceHelper::Load_ItemIconTexture(EnumName(*found)));
  }
}

void Paper_Sail::SetupShip() {
  if (!ship_data) return;
  item_ship->Initialize(*ship_data);
  // The deck is loaded once and kept: Initialize runs only for a new deck, Initialize_Daily on
  // each call. If no deck could be loaded, deck_ctrl stays null and the next call tries again. A
  // ship without a table row uses deck 0.
  if (!deck_ctrl) {
    const int deck = ship_data->l_cur_table ? ship_data->l_cur_table->Deck() : 0;
    GameObject* view = ResourceHelper::Load_Deck(deck, tran_ship);
    deck_ctrl = view ? view->GetComponent<DeckController>() : nullptr;
    if (!deck_ctrl) return;
    deck_ctrl->Initialize(*ship_data);
  }
  deck_ctrl->Initialize_Daily(*ship_data, *weather_data);
}

const d_Event& Paper_Sail::EventToShow() const {
  // A delayed event gives way to the next one in the weather view, but only if there is a next
  // one; otherwise the current event is shown.
  if (sail_data->cur_event.is_delay && sail_data->next_event) return *sail_data->next_event;
  return sail_data->cur_event;
}

void Paper_Sail::SetupEnvironment() {
  const e_WeatherType today = weather_data->cur_weather;
  // A view that does not suit today's weather is destroyed and its pointer cleared, which makes
  // the block below load another. A view that still suits is kept and only initialized again.
  if (weather_ctrl && !weather_ctrl->Is_ThisWeather(today)) {
    weather_ctrl->gameObject().world().Destroy(weather_ctrl->gameObject());
    weather_ctrl = nullptr;
  }
  if (!weather_ctrl) {
    // The loader is told no more than whether the day is clean, so rain, storm and fog are told
    // apart by the overlays switched at the end.
    GameObject* view = ResourceHelper::Load_Weather(weather_data->Is_Clean(), tran_weather);
    weather_ctrl = view ? view->GetComponent<WeatherController>() : nullptr;
  }
  if (weather_ctrl) {
    weather_ctrl->Initialize(EventToShow(), *weather_data);
    if (ship_data) weather_ctrl->ShowShip(*ship_data);
    // Uses the same color as the pieces around the swept areas, so the two halves of the storm's
    // darkness match at their seams. On other days Clear is set explicitly, because the view may
    // be kept from an earlier call.
    weather_ctrl->Darken(today == e_WeatherType::Storm ? kStormDarkness : colors::Clear);
  }
  obj_darkness->SetActive(today == e_WeatherType::Storm);
  obj_thunder->SetActive(today == e_WeatherType::Storm);
  obj_rain->SetActive(today == e_WeatherType::Rain || today == e_WeatherType::Storm);
  obj_fog->SetActive(today == e_WeatherType::Fog);
}

// Lets a random free sailor speak after each pause, for as long as someone is free. The crew and
// the event are read after the wait, so a change made during the pause already counts.
Routine Paper_Sail::loop_speech() {
  const std::int32_t shortest = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::DeckDialogueDelayMIN);
  const std::int32_t longest = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::DeckDialogueDelayMAX);
  while (true) {
    // Random leaves out its upper bound, hence the + 1: limits of 3 and 5 give pauses of 3, 4 or 5
    // whole seconds.
    co_await WaitSeconds{static_cast<double>(GameUtility::Random(shortest, longest + 1))};
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < list_sailor->size() && i < dialogues.size(); ++i) {
      if ((*list_sailor)[i]->Is_Freedom()) free.push_back(i);
    }
    // With nobody free the loop ends for good instead of waiting for someone; it is Setup that
    // starts a new one.
    if (free.empty()) co_return;
    const std::size_t speaker = free[static_cast<std::size_t>(GameUtility::Random(0, static_cast<std::int32_t>(free.size())))];
    // The same sailor draws on different lines before and after the day's event is finished.
    const e_DialogueTrigerType trigger =
        sail_data->cur_event.Is_Finish() ? e_DialogueTrigerType::PostEventDeck : e_DialogueTrigerType::PreEventDeck;
    dialogues[speaker]->Initialize(true, kSpeechX[speaker], trigger, *(*list_sailor)[speaker], {}, -1);
  }
}

void Paper_Sail::OnClick_Sailor(std::size_t index) {
  d_Story* story = Story();
  // Empty crew places can be clicked too: with two sailors aboard, a click on index 2 ends here.
  // list_sailor is null until Setup has found a story.
  if (!story || !story->tutorial_finished || !list_sailor || index >= list_sailor->size()) return;
  d_Sailor* sailor = (*list_sailor)[index];
  // The captain can always be looked at; a crew member only while aboard and free.
  if (index > 0 && !sailor->Is_Freedom()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) popup->Initialize(sailor);
}

void Paper_Sail::OnShow_ShipInfo() {
  d_Story* story = Story();
  // Unlike the settings and the cargo, the ship's details stay closed until the tutorial is over.
  if (Busy() || !story || !story->tutorial_finished) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_ShipInfo>(eUI_Popup::Popup_ShipInfo)) {
    popup->Initialize(story->select_ship_index, {});
  }
}

void Paper_Sail::OnShow_Option() {
  if (Busy()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Setting>(eUI_Popup::Popup_Setting)) popup->Initialize();
}

void Paper_Sail::OnShow_Cargo() {
  if (Busy()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Cargo>(eUI_Popup::Popup_Cargo)) {
    popup->is_full = false;
    popup->Build();
  }
}

void Paper_Sail::OnShow_Event() {
  if (Busy()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Event>(eUI_Popup::Popup_Event)) popup->Initialize();
  // Reports the step on each opening, during the tutorial or not, and after the popup has been
  // asked for. OnShow_Next does the same with its own step.
  InGameManager::I()->NextTutorial(eTutorial::Tuto6_2);
}

void Paper_Sail::OnShow_Next() {
  if (Busy()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_FinishDay>(eUI_Popup::Popup_FinishDay)) popup->Initialize();
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_2);
}

void Paper_Sail::OnShow_Result() {
  if (Busy()) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_ResultDay>(eUI_Popup::Popup_ResultDay)) popup->setup_base();
}

}  // namespace tidebook
