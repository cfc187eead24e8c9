/*
 * Shows the story slots in a scrolling list, either to start a new story or to continue a saved
 * one. One of the two Initialize methods sets the mode, and Fill then picks the heading, reads the
 * number of slots and refills the list. The cells reach back to the page, where they can read the
 * mode and the chosen captain.
 */
#include "ui/pages/Paper_Story.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "tables/l_SystemVariable.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Story.h"

namespace tidebook {

void Paper_Story::BuildView(GameObject& view) {
  Paper_Story& paper = view.AddComponent<Paper_Story>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  paper.obj_title_new = &ViewBuilder::PageHeading(left, e_Language::Title_ChooseEmpty, 0).gameObject();
  // The second heading gets a node of its own so that Fill can switch it on and off as a whole,
  // opposite the first.
  GameObject& game_heading = ViewBuilder::Node(left, "GameHeading", 0, 0, ViewBuilder::kPageWidth, 0);
  TextStyle heading = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold);
  heading.wrap = false;
  ViewBuilder::LidText(game_heading, "Heading", e_Language::Title_ChooseStory, heading, layout::PageMargin, 56,
                       ViewBuilder::kContentWidth, 60);
  paper.obj_title_game = &game_heading;
  ViewBuilder::Icon(left, "Emblem", "open-book", palette::Sea, (ViewBuilder::kPageWidth - 320) / 2, 300, 320);
  Button& back = ViewBuilder::LidButton(left, "Back", e_Language::Back, Button::Look::Parchment, layout::PageMargin,
                                        ViewBuilder::kPageHeight - 48 - layout::TouchTarget, 320, "return-arrow");
  back.onClick = [&paper] { paper.OnClick_Back(); };

  GameObject& right = paper.RightPage();
  // The height is less by 112, twice the 56 at the top, so the frame keeps equal gaps above and
  // below.
  GameObject& frame = ViewBuilder::Node(right, "Slots", layout::PageMargin, 56, ViewBuilder::kContentWidth,
                                        ViewBuilder::kPageHeight - 112);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  paper.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Story::kHeight, 16);
  paper.scroll->SetCellBuilder([&paper](GameObject& cell) {
    Item_Story::Build(cell).ScrollCellParent(&paper);
  });
  // Binding relies on the builder above having put an Item_Story on the cell, as the result of
  // GetComponent is used without a check.
  paper.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Story>()->ScrollCellIndex(index); });
}

void Paper_Story::Initialize_New(const d_Sailor& captain) {
  is_new = true;
  is_continue = false;
  chosen_captain_ = captain;
  // The pointer is taken after the copy, so it refers to the page's own captain and not to the
  // caller's. It stays valid as long as chosen_captain_ holds a value.
  Temp_Captain = &*chosen_captain_;
  Fill();
}

void Paper_Story::Initialize_Story() {
  is_new = false;
  is_continue = true;
  Fill();
}

void Paper_Story::Fill() {
  obj_title_new->SetActive(is_new);
  obj_title_game->SetActive(!is_new);
  total_slot = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::MaxStorySlot);
  // The count goes in before the refill, so that the list is rebuilt with the current number of
  // slots.
  scroll->SetTotalCount(total_slot);
  scroll->RefillFromStart();
}

void Paper_Story::RefreshPaper() { Fill(); }

void Paper_Story::OnClick_Back() {
  UIManager::I()->Show_Paper(false, is_continue ? eUI_Paper::Page_Main : eUI_Paper::Page_CapSelect);
}

}  // namespace tidebook
