/*
 * Lets the player choose the chapter to sail to, with a sliding picture on the left page and that
 * chapter's texts on the right. Setup points chapters at the story's own list, selects the story's
 * current chapter and keeps the buttons hidden until StartPaper. An arrow changes
 * cur_chapter_index and starts play_slide, which brings in the other of two pictures and only then
 * refills the texts and shows the buttons. OnOk starts the voyage for the chosen chapter and moves
 * on to the next page if that succeeds.
 */
#include "ui/pages/Paper_Chapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/render/Mask.h"
#include "engine/widgets/Label.h"
#include "frame/ConstField.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Chapter.h"
#include "tables/l_Language.h"
#include "tables/l_SystemVariable.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Chapter.h"
#include "ui/popups/Popup_Tutorial.h"

namespace tidebook {

namespace {

constexpr float kCarouselX = layout::PageMargin;
constexpr float kCarouselY = 160.0f;
constexpr float kPictureWidth = ViewBuilder::kContentWidth;
constexpr float kPictureHeight = 600.0f;
constexpr float kArrowSize = 112.0f;
// The arrows stand 40 below the picture: 160 + 600 + 40 = 800.
constexpr float kArrowY = kCarouselY + kPictureHeight + 40;
constexpr float kBottomY = ViewBuilder::kPageHeight - layout::PageMargin - layout::TouchTarget;
constexpr float kBottomButtonWidth = 320.0f;

// Gives null both when there is no controller and when the controller has no current story, so
// callers have one case to test.
d_Story* Story() {
  DataController* controller = GameManager::I()->DataController();
  return controller ? controller->cur_story() : nullptr;
}

TextStyle Caption() {
  return ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk);
}

TextStyle Value() {
  TextStyle style = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold);
  // The level and distance stay on a single line, because a second one would run into what lies
  // below them.
  style.wrap = false;
  return style;
}

}  // namespace

void Paper_Chapter::BuildView(GameObject& view) {
  Paper_Chapter& paper = view.AddComponent<Paper_Chapter>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  ViewBuilder::PageHeading(left, e_Language::Set_Sail, 0);
  GameObject& carousel = ViewBuilder::Node(left, "Carousel", kCarouselX, kCarouselY, kPictureWidth, kPictureHeight);
  carousel.AddComponent<Mask>();
  for (std::size_t i = 0; i < paper.itmes_tran.size(); ++i) {
    GameObject& item = ViewBuilder::Node(carousel, "Chapter" + std::to_string(i), 0, 0, kPictureWidth, kPictureHeight);
    Item_Chapter::Build(item, kPictureWidth, kPictureHeight);
    paper.itmes_tran[i] = &item;
  }
  auto button = [&paper](Button& made, void (Paper_Chapter::*action)()) {
    // The handler refers to the paper but copies the action, whose parameter is gone once this
    // helper returns. The paper has to outlive its buttons.
    made.onClick = [&paper, action] { (paper.*action)(); };
    return &made.gameObject();
  };
  paper.obj_left_button = button(ViewBuilder::IconButton(left, "Previous", "fast-backward-button",
                                                         Button::Look::Parchment, kCarouselX, kArrowY, kArrowSize),
                                 &Paper_Chapter::OnPrevious);
  paper.obj_right_button =
      button(ViewBuilder::IconButton(left, "Next", "fast-forward-button", Button::Look::Parchment,
                                     kCarouselX + kPictureWidth - kArrowSize, kArrowY, kArrowSize),
             &Paper_Chapter::OnNext);

  GameObject& right = paper.RightPage();
  TextStyle name = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  paper.text_name = &ViewBuilder::Text(right, "Name", "", name, layout::PageMargin, 56, ViewBuilder::kContentWidth, 60);
  ViewBuilder::Rule(right, layout::PageMargin, 124, ViewBuilder::kContentWidth);
  TextStyle story = ViewBuilder::Style(type_size::Body);
  // The story has a fixed height of 400 that ends at 560, above the captions at 600, so a long
  // text shrinks instead of running over them.
  story.shrink_to_fit = true;
  paper.text_story =
      &ViewBuilder::Text(right, "Story", "", story, layout::PageMargin, 160, ViewBuilder::kContentWidth, 400);
  const float half = ViewBuilder::kContentWidth / 2;
  // The level column is 20 narrower than half the content width, which keeps a gap before the
  // distance column.
  ViewBuilder::LidText(right, "LevelCaption", e_Language::Recommend, Caption(), layout::PageMargin, 600, half - 20, 40);
  paper.text_level = &ViewBuilder::Text(right, "Level", "", Value(), layout::PageMargin, 644, half - 20, 60);
  ViewBuilder::LidText(right, "DistanceCaption", e_Language::Sailing_Acc_Dis, Caption(), layout::PageMargin + half, 600,
                       half, 40);
  paper.text_sail_dis = &ViewBuilder::Text(right, "Distance", "", Value(), layout::PageMargin + half, 644, half, 60);
  ViewBuilder::LidText(right, "DistanceUnit", e_Language::Sailing_NMile, Caption(), layout::PageMargin + half, 708, half,
                       40);
  paper.obj_back_button = button(ViewBuilder::LidButton(right, "Back", e_Language::Back, Button::Look::Parchment,
                                                        layout::PageMargin, kBottomY, kBottomButtonWidth,
                                                        "return-arrow"),
                                 &Paper_Chapter::OnBack);
  paper.obj_ok_button = button(ViewBuilder::LidButton(right, "OK", e_Language::Set_Sail, Button::Look::Ink,
                                                      ViewBuilder::kPageWidth - layout::PageMargin - kBottomButtonWidth,
                                                      kBottomY, kBottomButtonWidth, "sailboat"),
                               &Paper_Chapter::OnOk);
  paper.obj_ok_button->AddComponent<TutorialTarget>("obj_tuto_5_5");
  // Runs after everything is built, since it hides the buttons, measures the pictures and writes
  // into the labels.
  paper.Setup();
}

void Paper_Chapter::Setup() {
  d_Story* story = Story();
  // Done before the story check, so that a page without a story also starts with its buttons
  // hidden.
  ShowButtons(false);
  if (!story) return;
  // Points into the story's data and owns nothing, so the story and its list must outlive this
  // page's use of them.
  chapters = &story->list_chapter;
  cur_chapter_index = 0;
  for (std::size_t i = 0; i < chapters->size(); ++i) {
    // If no chapter matches the story's selection, the index stays at 0 and the first chapter
    // shows. Should an id appear twice, the later entry wins.
    if ((*chapters)[i].id == story->select_chapter_id) cur_chapter_index = static_cast<int>(i);
  }
  cur_item_index = 0;
  item_width = itmes_tran[0]->transform().size.x;
  // The second picture waits to the right, one width plus the 50 unit gap away, where the mask
  // hides it.
  itmes_tran[1]->transform().position.x = itmes_tran[0]->transform().position.x + item_width + item_interval;
  ShowPicture(cur_item_index, cur_chapter_index);
  FillTexts();
}

void Paper_Chapter::StartPaper() {
  Popup_Tutorial::OpenIfRunning();
  // The arrows depend on cur_chapter_index, which Setup has already chosen. Without a story only
  // the back button appears.
  ShowButtons(true);
}

void Paper_Chapter::ShowPicture(int item, int chapter) {
  // Covers a missing list, an empty one and an index out of range; in each case the picture is
  // left as it was.
  if (!chapters || chapter < 0 || chapter >= static_cast<int>(chapters->size())) return;
  itmes_tran[item]->GetComponent<Item_Chapter>()->Initialize((*chapters)[chapter]);
}

// Fills the right page from the selected chapter. A chapter without its table entry still shows
// its distance, with empty name and story and a level of 0.
void Paper_Chapter::FillTexts() {
  if (!chapters || chapters->empty()) return;
  const d_Chapter& chapter = (*chapters)[cur_chapter_index];
  text_sail_dis->SetText(TextFormat::Format(ConstField::FORMAT_3_DOT, chapter.acc_nmile));
  const l_Chapter* table = chapter.l_table;
  text_name->SetText(table ? l_Language::GetLanguage(table->ChapterTitleLID()) : "");
  text_story->SetText(table ? l_Language::GetLanguage(table->ChapterDescLID()) : "");
  const int level = table ? table->ChapterLevel() : 0;
  text_level->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::Avg_Value), level));
  // A set chapters pointer means that Setup found a story, and this line counts on a story still
  // being current.
  const int captain = Story()->data_captain.lv;
  const int variation = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::RecommendQuestLevelVariation);
  UIManager& ui = *UIManager::I();
  // Compares the chapter's level with the captain's, give or take the variation. With a captain at
  // 10 and a variation of 3, levels from 13 up get the warning colour, 7 and below the good one,
  // and 8 to 12 the default. With a variation of 0, an equal level counts as a warning, because
  // that test comes first.
  if (level >= captain + variation) text_level->SetColor(ui.Warnning_Color());
  else if (level <= captain - variation) text_level->SetColor(ui.GoodColor());
  else text_level->SetColor(ui.Default_Color());
}

void Paper_Chapter::ShowButtons(bool active) {
  // A missing list counts as empty. The count is signed, so count - 1 is then -1 and the right
  // arrow stays hidden.
  const int count = chapters ? static_cast<int>(chapters->size()) : 0;
  obj_left_button->SetActive(active && cur_chapter_index > 0);
  obj_right_button->SetActive(active && cur_chapter_index < count - 1);
  obj_back_button->SetActive(active);
  // Without a chapter there is nowhere to sail.
  obj_ok_button->SetActive(active && count > 0);
}

void Paper_Chapter::OnNext() {
  if (!chapters || cur_chapter_index >= static_cast<int>(chapters->size()) - 1) return;
  ++cur_chapter_index;
  // Hiding the buttons is what keeps a second slide from being started by a tap while this one
  // runs; there is no separate flag for it.
  ShowButtons(false);
  StartRoutine(play_slide(-1));
}

void Paper_Chapter::OnPrevious() {
  // The index is 0 as long as there are no chapters, so this check also covers a missing list.
  if (cur_chapter_index <= 0) return;
  --cur_chapter_index;
  ShowButtons(false);
  StartRoutine(play_slide(1));
}

// The direction is the sign of the movement: -1 brings the next picture in from the right, 1 from
// the left. The caller has already changed cur_chapter_index.
Routine Paper_Chapter::play_slide(int direction) {
  // With two pictures, 1 - index always gives the other one.
  const int next_index = 1 - cur_item_index;
  GameObject& current = *itmes_tran[cur_item_index];
  GameObject& next = *itmes_tran[next_index];
  const float offset = item_width + item_interval;
  // Subtracting the direction puts the new picture on the side it comes from: for -1 it starts at
  // the current x plus the offset, then moves left.
  next.transform().position.x = current.transform().position.x - direction * offset;
  ShowPicture(next_index, cur_chapter_index);
  while (true) {
    // Scaled by frame time, so the slide lasts as long at any frame rate: an offset of 1000 takes
    // about half a second at 2000 units a second.
    const float step = direction * static_cast<float>(gameObject().world().clock().DeltaSeconds()) * item_speed;
    current.transform().position.x += step;
    next.transform().position.x += step;
    if (direction < 0 ? next.transform().position.x < 0 : next.transform().position.x > 0) {
      // Removes the overshoot of the last step, so that the picture rests at 0 and the next slide
      // measures from there.
      next.transform().position.x = 0;
      cur_item_index = next_index;
      // Until now the right page kept the old chapter's texts; they change once the new picture is
      // in place.
      FillTexts();
      ShowButtons(true);
      co_return;
    }
    co_await NextFrame();
  }
}

void Paper_Chapter::OnOk() {
  if (!chapters || chapters->empty()) return;
  const l_Chapter* table = (*chapters)[cur_chapter_index].l_table;
  if (!table) return;
  // A voyage that does not start leaves the player on this page, and neither the tutorial nor the
  // page moves on.
  if (!InGameManager::I()->StartSail(*table)) return;
  InGameManager::I()->NextTutorial(eTutorial::Tuto5_5);
  UIManager::I()->Show_Paper(true, eUI_Paper::Page_NextDay);
}

void Paper_Chapter::OnBack() { UIManager::I()->Show_Paper(false, eUI_Paper::Page_Port); }

}  // namespace tidebook
