/*
 * Builds the title page and keeps its two story buttons in step with the current story. BuildView
 * lays out both pages, stores the labels and the story item that change later, then calls
 * RefreshPaper, which asks the game for the current story and sets activated_continue. The
 * handlers for continuing and for the story page test that flag instead of asking again, so it is
 * only as fresh as the last RefreshPaper.
 */
#include "ui/pages/Paper_Main.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "rules/DataController.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Story.h"
#include "ui/pages/Paper_Story.h"

namespace tidebook {

namespace {
constexpr float kButtonWidth = 560.0f;
constexpr float kButtonX = (ViewBuilder::kPageWidth - kButtonWidth) / 2;
}  // namespace

void Paper_Main::BuildView(GameObject& view) {
  Paper_Main& paper = view.AddComponent<Paper_Main>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  TextStyle title = ViewBuilder::Style(type_size::Title * 1.4f, FontFace::SerifBold, TextAlign::Center, palette::Sea);
  title.wrap = false;
  ViewBuilder::Text(left, "Title", "Tidebook", title, layout::PageMargin, 120, ViewBuilder::kContentWidth, 120);
  ViewBuilder::Rule(left, 220, 262, ViewBuilder::kPageWidth - 440);
  ViewBuilder::Icon(left, "Emblem", "ship-wheel", palette::Brass, (ViewBuilder::kPageWidth - 260) / 2, 320, 260);
  GameObject& item = ViewBuilder::Node(left, "ContinueStory", (ViewBuilder::kPageWidth - Item_Story::kWidth) / 2,
                                       ViewBuilder::kPageHeight - 56 - Item_Story::kHeight, Item_Story::kWidth,
                                       Item_Story::kHeight);
  paper.continue_story_item = &Item_Story::Build(item);

  GameObject& right = paper.RightPage();
  float y = 300;
  // Stacks the buttons down the right page. y is captured by reference and grows with each call,
  // so the order of the calls is the order on the page: the first button sits at 300, the second
  // at 300 + TouchTarget + 40.
  auto button = [&](const char* name, e_Language lid, const char* icon, void (Paper_Main::*action)()) -> Button& {
    Button& made = ViewBuilder::LidButton(right, name, lid, Button::Look::Parchment, kButtonX, y, kButtonWidth, icon);
    // The action is copied because the parameter ends with this call; the page is held by
    // reference and has to outlive its buttons.
    made.onClick = [&paper, action] { (paper.*action)(); };
    y += layout::TouchTarget + 40;
    return made;
  };
  paper.continue_story = button("Continue", e_Language::ContinueStory, "sailboat", &Paper_Main::OnClick_Continue)
                             .gameObject().FindChild("Label")->GetComponent<Label>();
  button("NewStory", e_Language::NewStory, "quill-ink", &Paper_Main::OnClick_NewStory);
  paper.saved_story = button("SavedStory", e_Language::SavedStory, "open-book", &Paper_Main::OnClick_Story)
                          .gameObject().FindChild("Label")->GetComponent<Label>();
  button("Setting", e_Language::Setting, "settings-knobs", &Paper_Main::OnClick_Setting);
  paper.RefreshPaper();
}

// With no controller or no story both labels are dimmed and the story item is hidden, and
// Initialize is skipped so the item is not handed a null story. The buttons themselves stay
// clickable, which is why their handlers check the flag.
void Paper_Main::RefreshPaper() {
  DataController* controller = GameManager::I()->DataController();
  story_data = controller ? controller->cur_story() : nullptr;
  activated_continue = story_data != nullptr;
  const Color shown = activated_continue ? activated_color : dimmed_color;
  saved_story->SetColor(shown);
  continue_story->SetColor(shown);
  continue_story_item->gameObject().SetActive(activated_continue);
  if (activated_continue) continue_story_item->Initialize(story_data, false);
}

void Paper_Main::StartPaper() { SoundManager::I()->Play_Port_BGM(); }

void Paper_Main::OnClick_NewStory() {
  // The start is counted only if the page really turned.
  if (UIManager::I()->Show_Paper(true, eUI_Paper::Page_CapSelect)) {
    AnalysisManager::I()->SendEvent(eAnalysisCode::StartStory_00);
  }
}

void Paper_Main::OnClick_Story() {
  if (!activated_continue) return;
  if (auto* page = UIManager::I()->Show_Paper<Paper_Story>(true, eUI_Paper::Page_Story)) page->Initialize_Story();
}

void Paper_Main::OnClick_Setting() { UIManager::I()->Show_Paper(true, eUI_Paper::Page_Setting); }

void Paper_Main::OnClick_Continue() {
  if (!activated_continue) return;
  UIManager::I()->Show_InGame();
}

}  // namespace tidebook
