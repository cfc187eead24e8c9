/*
 * Shows the guide either as a list of topics or as the pages of one topic, inside a single card.
 * SelectCategory gathers a topic's pages and switches to reading; setup_view then brings the
 * widgets in line with is_watching_guide. Every way in or back changes the state first and calls
 * setup_view last.
 */
#include "ui/popups/Popup_Guide.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Guide.h"
#include "ui/items/Item_GuideList.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1440.0f;
constexpr float kHeight = 960.0f;
constexpr float kInner = kWidth - 2 * 64.0f;
constexpr float kListTop = 140.0f;
// Leaves room below the pages for the Back button: the frame ends at 888 less the touch height and
// the button starts at 916 less it, a gap of 28. The topic list has no such button and is made 72
// taller.
constexpr float kListHeight = kHeight - kListTop - 72.0f - layout::TouchTarget;
// A page is 1288 wide in a frame of 1312, so one page at a time fills the view.
constexpr float kPageWidth = kInner - 24.0f;
}  // namespace

void Popup_Guide::BuildView(GameObject& view) {
  Popup_Guide& popup = view.AddComponent<Popup_Guide>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  ViewBuilder::LidText(card, "Title", e_Language::Title_Guide, heading, 200, 44, kWidth - 400, 60);
  ViewBuilder::Rule(card, 64, 114, kInner);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };

  GameObject& topics = ViewBuilder::Node(card, "Topics", 0, 0, kWidth, kHeight);
  popup.obj_List = &topics;
  GameObject& topic_frame = ViewBuilder::Node(topics, "List", 64, kListTop, kInner, kListHeight + 72);
  topic_frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll_list = &topic_frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_GuideList::kHeight, 12);
  popup.scroll_list->SetCellBuilder([&popup](GameObject& cell) {
    Item_GuideList::Build(cell, kInner - 24).ScrollCellParent(&popup);
  });
  popup.scroll_list->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_GuideList>()->ScrollCellIndex(index); });

  GameObject& pages = ViewBuilder::Node(card, "Pages", 0, 0, kWidth, kHeight);
  popup.obj_Information = &pages;
  GameObject& page_frame = ViewBuilder::Node(pages, "List", 64, kListTop, kInner, kListHeight);
  page_frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll_info = &page_frame.AddComponent<ScrollList>(ScrollList::Axis::Horizontal, kPageWidth, 24);
  popup.scroll_info->SetCellBuilder([&popup](GameObject& cell) {
    Item_Guide::Build(cell, kPageWidth, kListHeight - 24).ScrollCellParent(&popup);
  });
  popup.scroll_info->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_Guide>()->ScrollCellIndex(index); });
  Button& back = ViewBuilder::LidButton(pages, "Back", e_Language::Back, Button::Look::Parchment, 64,
                                        kHeight - 44 - layout::TouchTarget, 320, "return-arrow");
  back.onClick = [&popup] { popup.OnClick_Back(); };
  // Matches the initial false of is_watching_guide, so the two views don't overlap before
  // setup_view first runs.
  pages.SetActive(false);
}

void Popup_Guide::Initialize() {
  is_watching_guide = false;
  setup_view();
}

// The pages must be gathered first, as the search runs over them and SelectCategory resets
// direct_index to 0. With page ids 11, 12 and 13, a tid of 12 gives index 1; a tid that isn't
// found leaves 0, the first page.
void Popup_Guide::Initialize_Goto(e_GuideCategory category, int tid) {
  SelectCategory(category);
  for (std::size_t i = 0; i < list_guide_desc.size(); ++i) {
    if (list_guide_desc[i]->Id() == tid) direct_index = static_cast<int>(i);
  }
  setup_view();
}

void Popup_Guide::OnClick_Guide(e_GuideCategory category) {
  SelectCategory(category);
  setup_view();
}

// Changes only the flag; the chosen topic and its pages stay stored until another topic is
// selected.
void Popup_Guide::OnClick_Back() {
  is_watching_guide = false;
  setup_view();
}

// Takes the first topic row of the category, or null if there is none, and all its pages in table
// order. It draws nothing itself, so callers must follow it with setup_view. Addresses of table
// rows are kept, so the tables must stay in place while the popup uses them.
void Popup_Guide::SelectCategory(e_GuideCategory category) {
  select_guilde = nullptr;
  for (const l_Guide& row : l_Guide::Rows()) {
    if (row.GuideCategory() == category) {
      select_guilde = &row;
      break;
    }
  }
  // Without this the pages of the topic read before would stay in front of the new ones.
  list_guide_desc.clear();
  for (const l_GuideContents& row : l_GuideContents::Rows()) {
    if (row.GuideCategory() == category) list_guide_desc.push_back(&row);
  }
  direct_index = 0;
  is_watching_guide = true;
}

void Popup_Guide::setup_view() {
  obj_List->SetActive(!is_watching_guide);
  obj_Information->SetActive(is_watching_guide);
  if (!is_watching_guide) {
    scroll_list->SetTotalCount(static_cast<int>(l_Guide::Rows().size()));
    scroll_list->RefillFromStart();
    return;
  }
  scroll_info->SetTotalCount(static_cast<int>(list_guide_desc.size()));
  scroll_info->RefillFromStart();
  // Has to come after the refill, which goes back to the first page and would undo the jump.
  scroll_info->ScrollToIndex(direct_index);
}

}  // namespace tidebook
