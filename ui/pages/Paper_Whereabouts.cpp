/*
 * Shows one icon and one story slot for the current story, and a button back to the title.
 * BuildView creates the container first and then calls RefreshPaper, which empties it and fills it
 * again from the current story. The button hangs on the page itself, outside the container, so it
 * outlasts each refresh.
 */
#include "ui/pages/Paper_Whereabouts.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Story.h"

namespace tidebook {

void Paper_Whereabouts::BuildView(GameObject& view) {
  Paper_Whereabouts& paper = view.AddComponent<Paper_Whereabouts>();
  paper.BuildSpread();
  GameObject& right = paper.RightPage();
  paper.content_ = &ViewBuilder::Node(right, "Where", 0, 0, ViewBuilder::kPageWidth, ViewBuilder::kPageHeight);
  Button& title = ViewBuilder::LidButton(right, "GotoTitle", e_Language::Btn_GotoTitle, Button::Look::Parchment,
                                         (ViewBuilder::kPageWidth - 420) / 2, ViewBuilder::kPageHeight - 48 - 88, 420,
                                         "return-arrow");
  title.onClick = [] { UIManager::I()->Show_Paper(false, eUI_Paper::Page_Main); };
  paper.RefreshPaper();
}

void Paper_Whereabouts::RefreshPaper() {
  DataController* controller = GameManager::I()->DataController();
  // A missing controller or story gives null here, and the page then shows the anchor, as it does
  // for a story in port.
  d_Story* story = controller ? controller->cur_story() : nullptr;
  // Without this clearing, each refresh would lay another icon and slot over the old ones.
  for (const auto& child : content_->children()) child->world().Destroy(*child);
  const bool at_sea = story && story->Is_Sailing();
  ViewBuilder::Icon(*content_, at_sea ? "AtSea" : "InPort", at_sea ? "sailboat" : "anchor", palette::Sea,
                    (ViewBuilder::kPageWidth - 300) / 2, 140, 300);
  GameObject& slot = ViewBuilder::Node(*content_, "Story", (ViewBuilder::kPageWidth - Item_Story::kWidth) / 2, 520,
                                       Item_Story::kWidth, Item_Story::kHeight);
  // The slot is built even when there is no story, so Initialize can receive null.
  Item_Story::Build(slot).Initialize(story, false);
}

}  // namespace tidebook
