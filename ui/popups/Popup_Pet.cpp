/*
 * Lists the pets of the current story and tells the opener when the choice has changed. Initialize
 * keeps the opener's handler and fills the list; Refresh fills it again and calls the handler.
 * Both go through setup_list, which reads the number of pets from the story each time and keeps no
 * copy.
 */
#include "ui/popups/Popup_Pet.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Pet.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1120.0f;
constexpr float kHeight = 860.0f;
constexpr float kListWidth = kWidth - 128.0f;
}  // namespace

void Popup_Pet::BuildView(GameObject& view) {
  Popup_Pet& popup = view.AddComponent<Popup_Pet>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  ViewBuilder::LidText(card, "Title", e_Language::Title_Pet, heading, 160, 44, kWidth - 320, 60);
  ViewBuilder::Rule(card, 64, 114, kWidth - 128);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };
  // The frame is 860 - 140 - 64 = 656 high, which leaves a margin of 64 below it.
  GameObject& frame = ViewBuilder::Node(card, "List", 64, 140, kListWidth, kHeight - 140 - 64);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Pet::kHeight, 12);
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) {
    Item_Pet::Build(cell, kListWidth - 24).ScrollCellParent(&popup);
  });
  popup.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Pet>()->ScrollCellIndex(index); });
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  // This text lies over the list frame, and setup_list shows it when there are no pets.
  popup.obj_empty = &ViewBuilder::LidText(card, "Empty", e_Language::NoPetMsg, empty, 104, 180, kListWidth - 80, 300)
                         .gameObject();
}

void Popup_Pet::Initialize(std::function<void()> cb) {
  equip_pet_handler = std::move(cb);
  setup_list();
}

void Popup_Pet::Refresh() {
  setup_list();
  if (equip_pet_handler) {
    // The handler is copied, not moved, because Refresh may run again after the next choice.
    // Calling the copy keeps the function alive if the call replaces equip_pet_handler.
    std::function<void()> handler = equip_pet_handler;
    handler();
  }
}

// No current story counts as no pets, which shows the empty text. The data controller itself must
// exist by now.
void Popup_Pet::setup_list() {
  const d_Story* story = GameManager::I()->DataController()->cur_story();
  const int count = story ? static_cast<int>(story->list_pet.size()) : 0;
  obj_empty->SetActive(count == 0);
  scroll->SetTotalCount(count);
  scroll->RefillFromStart();
}

}  // namespace tidebook
