/*
 * Shows the ship, the captain and crew aboard, the sailors waiting to board and the button that
 * sets sail. BuildView lays out a fixed row of places and a scrolling list. Initialize reads the
 * ship into the header and fills the crew, while Refresh repeats just the crew part. FillCrew
 * rebuilds both crew lists from the story and then asks VoyageChecks whether the ship may leave;
 * that one answer sets both the button and the refusal text, so the two agree.
 */
#include "ui/popups/Popup_Sail.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "rules/commands/VoyageChecks.h"
#include "records/d_Story.h"
#include "tables/l_Language.h"
#include "tables/l_ShipType.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/PopupLayout.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1560.0f;
constexpr float kHeight = 1000.0f;
constexpr float kSide = 56.0f;
constexpr float kCardHeight = 176.0f;
// Scales the card's width by the same factor as its height, so the shape of Item_Card is kept.
constexpr float kCardWidth = Item_Card::kWidth * kCardHeight / Item_Card::kHeight;
constexpr float kCardGap = 14.0f;
constexpr float kRowY = 350.0f;
constexpr float kListY = 576.0f;

// The aboard row: the captain first, then one position per place of the largest ship.
float PlaceX(int position) {
  // The row has kPlaces + 1 cards with kPlaces gaps between them, and is centred on the card.
  // Position 0 is the captain, so crew place i stands at position i + 1.
  const float row = (Popup_Sail::kPlaces + 1) * kCardWidth + Popup_Sail::kPlaces * kCardGap;
  return (kWidth - row) / 2 + static_cast<float>(position) * (kCardWidth + kCardGap);
}

void BuildHeader(GameObject& card, Popup_Sail& popup) {
  popup.image_ship = &ViewBuilder::Node(card, "Ship", kSide, 132, 180, 180).AddComponent<Image>();
  popup.image_ship->preserve_aspect = true;
  popup.image_ship->SetRaycastTarget(false);
  constexpr float kTextX = kSide + 212;
  TextStyle level = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Left, palette::Sea);
  level.wrap = false;
  popup.text_level = &ViewBuilder::Text(card, "Level", "", level, kTextX, 140, 150, 48);
  TextStyle type = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  popup.text_class = &ViewBuilder::Text(card, "Class", "", type, kTextX + 160, 140, 600, 48);
  TextStyle name = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  popup.text_name = &ViewBuilder::Text(card, "Name", "", name, kTextX, 192, 760, 60);
  ViewBuilder::Icon(card, "FoodIcon", "bread", palette::Brass, kTextX, 262, 44);
  TextStyle food = ViewBuilder::Style(type_size::Body, FontFace::GothicBold);
  food.wrap = false;
  food.vertical_align = TextVerticalAlign::Middle;
  popup.text_food = &ViewBuilder::Text(card, "Food", "", food, kTextX + 60, 258, 300, 52);
}

// Lays an open and a closed mark on each crew place, then a sailor card above them. list_on,
// list_off and sailors are filled in the same order, so index i means the same place in all three,
// which FillCrew relies on. They are only appended to here, so this must run once for each popup.
void BuildPlaces(GameObject& card, Popup_Sail& popup) {
  // The marks lie under the cards, so they are laid first.
  for (int i = 0; i < Popup_Sail::kPlaces; ++i) {
    const std::string key = std::to_string(i);
    const float x = PlaceX(i + 1);
    GameObject& open = ViewBuilder::Node(card, "Open" + key, x, kRowY, kCardWidth, kCardHeight);
    open.AddComponent<Panel>(Panel::Look::Inset);
    popup.list_on.push_back(&open);
    GameObject& closed = ViewBuilder::Node(card, "Closed" + key, x, kRowY, kCardWidth, kCardHeight);
    // A place the ship does not have: a shaded frame with a padlock (a cross would read as
    // the close button).
    Image& shade = closed.AddComponent<Image>();
    shade.color = palette::FadedInk.WithAlpha(0.16f);
    shade.SetRaycastTarget(false);
    // The padlock is a child of the closed mark, so its position counts from that mark's corner:
    // half of what 56 leaves free on each side centres it.
    ViewBuilder::Icon(closed, "Mark", "padlock", palette::FadedInk.WithAlpha(0.5f), (kCardWidth - 56) / 2,
                      (kCardHeight - 56) / 2, 56);
    popup.list_off.push_back(&closed);
  }
  GameObject& captain = ViewBuilder::Node(card, "Captain", PlaceX(0), kRowY, kCardWidth, kCardHeight);
  popup.card_cap = &Item_Card::Build(captain, kCardHeight);
  for (int i = 0; i < Popup_Sail::kPlaces; ++i) {
    GameObject& place = ViewBuilder::Node(card, "Sailor" + std::to_string(i), PlaceX(i + 1), kRowY, kCardWidth, kCardHeight);
    popup.sailors.push_back(&Item_Card::Build(place, kCardHeight));
  }
}

void BuildWaiting(GameObject& card, Popup_Sail& popup) {
  // The list takes the height between kListY and the bottom button, less a gap of 32.
  const float height = PopupLayout::BottomButtonY(kHeight) - 32 - kListY;
  GameObject& frame = ViewBuilder::Node(card, "Waiting", kSide, kListY, kWidth - 2 * kSide, height);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Horizontal, kCardWidth, kCardGap);
  // Half of the height the cards leave free: a frame 240 high would give (240 - 176) / 2 = 32.
  popup.scroll->padding = (height - kCardHeight) / 2;
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) {
    cell.transform().size = {kCardWidth, kCardHeight};
    // The card sits on a child node and not on the cell itself. The binder below finds it by the
    // name Card, so the two names must stay the same.
    Item_Card& item = Item_Card::Build(ViewBuilder::Node(cell, "Card", 0, 0, kCardWidth, kCardHeight), kCardHeight);
    // CrewCard_Sailor gives a sailor for this tag and null for others.
    item.tag = Item_Card::kSailPopup;
    item.ScrollCellParent(&popup);
    cell.AddComponent<TutorialTarget>("obj_tuto_5_3");
  });
  popup.scroll->SetCellBinder([](GameObject& cell, int index) {
    cell.FindChild("Card")->GetComponent<Item_Card>()->ScrollCellIndex(index);
  });
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  // Lies over the list frame, and FillCrew shows it when nobody is waiting.
  popup.obj_empty_waiting = &ViewBuilder::LidText(card, "NobodyWaiting", PortLook::Text(PortText::NobodyWaiting), empty,
                                                  kSide + 48, kListY, kWidth - 2 * kSide - 96, height)
                                 .gameObject();
}

}  // namespace

// The header, places and list each store their widgets in the popup, and Initialize uses them
// without testing for null, so all three must be built first.
void Popup_Sail::BuildView(GameObject& view) {
  Popup_Sail& popup = view.AddComponent<Popup_Sail>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  PortLook::CardHeading(card, e_Language::Set_Sail, kWidth).onClick = [&popup] { popup.OnClose(); };
  BuildHeader(card, popup);
  BuildPlaces(card, popup);
  BuildWaiting(card, popup);
  Button& sail = PopupLayout::BottomButton(card, e_Language::Sail, kWidth, kHeight);
  sail.gameObject().SetName("Sail");
  sail.onClick = [&popup] { popup.OnClick_Sail(); };
  sail.gameObject().AddComponent<TutorialTarget>("obj_tuto_5_4");
  popup.obj_sail_button = &sail.gameObject();
  // Why the ship cannot leave yet, to the left of the button that would sail it.
  const Transform& place = sail.gameObject().transform();
  TextStyle reason = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Left, palette::SignalRed);
  // The text starts at the side margin and stops 32 before the button: with the button at x 600 it
  // would be 600 - 56 - 32 = 512 wide.
  popup.text_sail_refusal = &ViewBuilder::Text(card, "SailRefusal", "", reason, kSide, place.position.y,
                                               place.position.x - kSide - 32, place.size.y);
}

// Fills the header once; the ship and captain pointers it keeps lead into the story's data. With
// no ship the texts are empty, and without a known ship type the picture is hidden.
void Popup_Sail::Initialize() {
  d_Story& story = PortLook::Story();
  ship_data = story.Cur_Ship();
  cap_data = &story.data_captain;
  const auto& types = l_ShipType::Dic();
  // The key is tested before at() is called, because at() throws on a missing key.
  const l_ShipType* type = ship_data && types && types->contains(ship_data->Type()) ? &types->at(ship_data->Type()) : nullptr;
  image_ship->gameObject().SetActive(type != nullptr);
  if (type) image_ship->SetPicture(ResourceHelper::Load_ShipIconTexture(type->ShipAssetname(), false));
  text_level->SetText(ship_data ? PortLook::Level(ship_data->lv) : "");
  text_class->SetText(type ? l_Language::GetLanguage(type->ShipNameLID()) : "");
  text_name->SetText(ship_data ? ship_data->name : "");
  text_food->SetText(ship_data ? std::to_string(ship_data->GetStat(e_EffectType::Food)) : "");
  card_cap->Initialize(false, cap_data);
  FillCrew(false);
}

// Keeps the header and redraws the cells in place, where Initialize refills the list from its
// start.
void Popup_Sail::Refresh() { FillCrew(true); }

void Popup_Sail::FillCrew(bool refresh) {
  d_Story& story = PortLook::Story();
  // Both lists are taken from the story again on each call, so a sailor who has just boarded or
  // left moves from one to the other.
  list_on_board = story.list_ship_crew;
  list_stan_by.clear();
  for (d_Sailor& sailor : story.list_crew) {
    // Waiting means not aboard and also free by Is_Freedom. The entries point at the story's own
    // sailors, so this list has to be rebuilt after list_crew changes.
    if (!sailor.is_on_board && sailor.Is_Freedom()) list_stan_by.push_back(&sailor);
  }
  // One place of the ship's crew is the captain's.
  const int places = ship_data ? ship_data->GetStat(e_EffectType::Crew) - 1 : 0;
  for (int i = 0; i < kPlaces; ++i) {
    list_on[i]->SetActive(i < places);
    list_off[i]->SetActive(i >= places);
  }
  for (int i = 0; i < kPlaces; ++i) {
    // Sailors fill the places from the left, and cards past the end of the crew are hidden, which
    // uncovers the marks beneath.
    const bool aboard = i < static_cast<int>(list_on_board.size());
    sailors[i]->gameObject().SetActive(aboard);
    if (aboard) sailors[i]->Initialize_Sail(list_on_board[i], true, *this);
  }
  // The count is set before the cells are redrawn, so that they are bound against the new list.
  scroll->SetTotalCount(static_cast<int>(list_stan_by.size()));
  obj_empty_waiting->SetActive(list_stan_by.empty());
  if (refresh) {
    scroll->RefreshCells();
  } else {
    scroll->RefillFromStart();
  }
  const CommandCheck sail = VoyageChecks::StartSail(story);
  obj_sail_button->GetComponent<Button>()->SetInteractable(sail.allowed());
  text_sail_refusal->SetText(sail.ReasonText());
}

// Finds the waiting sailor for a list cell. Another tag or an index outside the list gives null,
// which covers a cell whose index is out of date after the list has shrunk.
d_Sailor* Popup_Sail::CrewCard_Sailor(const std::string& tag, int idx) {
  if (tag != Item_Card::kSailPopup || idx < 0 || idx >= static_cast<int>(list_stan_by.size())) return nullptr;
  return list_stan_by[idx];
}

void Popup_Sail::OnClick_Sail() {
  // Checked again on the tap, because the button's state dates from the last FillCrew and the
  // story may have changed since.
  if (!VoyageChecks::StartSail(PortLook::Story())) return;
  // The chapter page is shown before the tutorial moves on from the step tied to the sail button.
  UIManager::I()->Show_Paper(true, eUI_Paper::Page_Chapter);
  InGameManager::I()->NextTutorial(eTutorial::Tuto5_4);
}

}  // namespace tidebook
