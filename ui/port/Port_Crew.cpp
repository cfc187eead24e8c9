/*
 * Shows the captain and the crew as a row of cards and moves crew members on and off the ready
 * ship. Build sets up the labels and the scrolling list, whose cells are made by BuildCell and
 * filled by BindCell from list_sailor. Refresh rebuilds that list from the current story and then
 * has the cells refreshed. A press on a card comes back through OnClick_Sailor, which sends a crew
 * member's change to the game manager, refreshes, and shows a refusal in the ship's line.
 */
#include "ui/port/Port_Crew.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/ConstField.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "tables/l_Class.h"
#include "tables/l_Language.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/port/PortLayout.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kCellWidth = 208.0f;
constexpr float kCellHeight = 340.0f;

// The child names given here are the ones BindCell looks up, so the two must change together.
void BuildCell(GameObject& cell, Port_Crew& crew) {
  cell.transform().size = {kCellWidth, kCellHeight};
  GameObject& card = ViewBuilder::Node(cell, "Card", (kCellWidth - Item_Card::kSize) / 2, 8, Item_Card::kSize, Item_Card::kSize);
  Item_Card& item = Item_Card::Build(card);
  item.click_handler = [&crew](d_Sailor& sailor) { crew.OnClick_Sailor(sailor); };
  TextStyle name = ViewBuilder::LineStyle(type_size::Small, FontFace::SerifBold, TextAlign::Center);
  name.min_size = 18;
  ViewBuilder::Text(cell, "Name", "", name, 4, Item_Card::kSize + 16, kCellWidth - 8, 34);
  TextStyle kind = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  kind.min_size = 18;
  ViewBuilder::Text(cell, "Class", "", kind, 4, Item_Card::kSize + 52, kCellWidth - 8, 32);
  TextStyle aboard = ViewBuilder::LineStyle(type_size::Small, FontFace::SerifBold, TextAlign::Center, palette::Sea);
  aboard.min_size = 18;
  ViewBuilder::LidText(cell, "Aboard", PortLook::Text(PortText::Aboard), aboard, 4, Item_Card::kSize + 88, kCellWidth - 8, 32);
}

void BindCell(GameObject& cell, d_Sailor& sailor) {
  cell.FindChild("Card")->GetComponent<Item_Card>()->Initialize(true, &sailor);
  cell.FindChild("Name")->GetComponent<Label>()->SetText(sailor.name);
  const l_Class* type = sailor.GetClassType();
  cell.FindChild("Class")->GetComponent<Label>()->SetText(type ? l_Language::GetLanguage(type->ClassNameLID()) : "");
  // The captain counts as aboard whatever his own flag says.
  cell.FindChild("Aboard")->SetActive(sailor.is_on_board || sailor.Is_Captain());
}

}  // namespace

Port_Crew& Port_Crew::Build(GameObject& view) {
  Port_Crew& crew = view.AddComponent<Port_Crew>();
  TextStyle heading = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold);
  heading.wrap = false;
  ViewBuilder::LidText(view, "Heading", e_Language::Crew, heading, layout::PageMargin, PortLayout::kTop, 300, 60);
  TextStyle count = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Left, palette::Sea);
  count.wrap = false;
  crew.text_count = &ViewBuilder::Text(view, "Count", "", count, layout::PageMargin + 300, PortLayout::kTop, 300, 60);
  TextStyle ship = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Right, palette::FadedInk);
  crew.text_ship = &ViewBuilder::Text(view, "Ship", "", ship, ViewBuilder::kPageWidth + layout::PageMargin,
                                      PortLayout::kTop + 10, ViewBuilder::kContentWidth, 44);
  const float list_y = PortLayout::kTop + 90;
  GameObject& frame = ViewBuilder::Node(view, "Sailors", layout::PageMargin, list_y,
                                        2 * ViewBuilder::kPageWidth - 2 * layout::PageMargin, kCellHeight + 40);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  crew.scrol = &frame.AddComponent<ScrollList>(ScrollList::Axis::Horizontal, kCellWidth, 16);
  crew.scrol->padding = 20;
  crew.scrol->SetCellBuilder([&crew](GameObject& cell) { BuildCell(cell, crew); });
  crew.scrol->SetCellBinder([&crew](GameObject& cell, int index) {
    // An index past the list leaves the cell as it was instead of reading beyond the end.
    if (index < static_cast<int>(crew.list_sailor.size())) BindCell(cell, *crew.list_sailor[index]);
  });
  return crew;
}

void Port_Crew::Initialize() {
  Refresh();
  // Kept apart from Refresh, which also runs after a press on a crew card and should not send the
  // list back to its start.
  scrol->RefillFromStart();
}

void Port_Crew::Refresh() {
  d_Story& story = PortLook::Story();
  // These are pointers to the story's own records, not copies, so they have to be gathered again
  // when the crew changes. The captain goes in first: with three crew members the list has four
  // entries, the captain at index 0.
  list_sailor.clear();
  list_sailor.push_back(&story.data_captain);
  for (d_Sailor& sailor : story.list_crew) list_sailor.push_back(&sailor);
  text_count->SetText(TextFormat::Format(ConstField::FORMAT_COUNT_1, story.list_crew.size(), story.data_captain.MaxCrew()));
  const d_Ship* ship = story.Cur_Ship();
  // Clears the warning ink that an earlier refusal may have left on this line.
  text_ship->SetColor(palette::FadedInk);
  // One is added to the listed ids, in step with the captain's card being marked aboard at all
  // times: four ids show as 5 against the ship's Crew stat.
  text_ship->SetText(ship ? ship->name + "  " +
                                TextFormat::Format(ConstField::FORMAT_COUNT_2, story.list_ship_crew_id.size() + 1,
                                                   ship->GetStat(e_EffectType::Crew))
                          : l_Language::GetLanguage(PortLook::Text(PortText::NoReadyShip)));
  scrol->SetTotalCount(static_cast<int>(list_sailor.size()));
  scrol->RefreshCells();
}

void Port_Crew::OnClick_Sailor(d_Sailor& sailor) {
  // The captain is neither boarded nor landed; his card opens his sheet instead.
  if (sailor.Is_Captain()) {
    if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) popup->Initialize(&sailor);
    return;
  }
  InGameManager& game = *InGameManager::I();
  const CommandCheck done = sailor.is_on_board ? game.LeaveShipSailor(sailor.uid) : game.OnBoardSailor(sailor.uid);
  // Comes before ShowRefusal because it rewrites the ship's line; the other way round the reason
  // would be overwritten at once.
  Refresh();
  // A sailor in a cure stays ashore until the cure is over: the ship's line says why.
  PortLook::ShowRefusal(*text_ship, done);
}

}  // namespace tidebook
