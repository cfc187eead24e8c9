/*
 * Shows the opening of a voyage day and leads on to the sailing page. BuildView lays out empty
 * labels, then fills them once from the current story's voyage record and a randomly drawn day
 * message; the class has no refresh of its own, so the texts stay as they were built. StartPaper
 * starts the music and the tutorial popup, and OnNext turns the page and moves the tutorial along.
 */
#include "ui/pages/Paper_NextDay.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/SoundManager.h"
#include "services/utility/GameUtility.h"
#include "tables/l_DayMessage.h"
#include "tables/l_Language.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Tutorial.h"

namespace tidebook {

void Paper_NextDay::BuildView(GameObject& view) {
  Paper_NextDay& paper = view.AddComponent<Paper_NextDay>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  ViewBuilder::Icon(left, "Sunrise", "sunrise", palette::Brass, (ViewBuilder::kPageWidth - 300) / 2, 200, 300);
  TextStyle title = ViewBuilder::LineStyle(type_size::Title, FontFace::SerifBold, TextAlign::Center, palette::Sea);
  paper.text_sail = &ViewBuilder::Text(left, "Voyage", "", title, layout::PageMargin, 560, ViewBuilder::kContentWidth, 90);
  ViewBuilder::Rule(left, 220, 670, ViewBuilder::kPageWidth - 440);
  TextStyle days = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  days.wrap = false;
  paper.text_days = &ViewBuilder::Text(left, "Days", "", days, layout::PageMargin, 700, ViewBuilder::kContentWidth, 60);

  GameObject& right = paper.RightPage();
  ViewBuilder::Icon(right, "Quill", "quill-ink", palette::FadedInk, (ViewBuilder::kPageWidth - 120) / 2, 200, 120);
  TextStyle joke = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center);
  joke.vertical_align = TextVerticalAlign::Middle;
  // The message is drawn at random from the table, so its length is not known here and it has to
  // fit a box of fixed height.
  joke.shrink_to_fit = true;
  paper.text_joke = &ViewBuilder::Text(right, "Joke", "", joke, 96, 360, ViewBuilder::kPageWidth - 192, 320);
  Button& next = ViewBuilder::LidButton(right, "Next", e_Language::Continue, Button::Look::Ink,
                                        (ViewBuilder::kPageWidth - 420) / 2, ViewBuilder::kPageHeight - 120 - 88, 420,
                                        "fast-forward-button");
  next.onClick = [&paper] { paper.OnNext(); };
  next.gameObject().AddComponent<TutorialTarget>("obj_tuto_5_6");

  DataController* controller = GameManager::I()->DataController();
  const d_Story* story = controller ? controller->cur_story() : nullptr;
  // Without a story the labels stay empty and s_data stays null. The button is wired before this
  // point, so the page can still be left.
  if (!story) return;
  // Points into the story's own record and not at a copy, so it is valid only as long as that
  // story object.
  paper.s_data = &story->data_sail;
  paper.text_sail->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::SailingCount),
                                              GameUtility::GetOrdinalNumber(paper.s_data->sail_count)));
  paper.text_days->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::DaysCount), paper.s_data->sail_days));
  const auto rows = l_DayMessage::Rows();
  if (!rows.empty()) {
    // The upper bound is passed as exclusive: with 5 rows the call is Random(0, 5) and the index
    // has to come out as 0 to 4. The check for an empty table keeps a draw from nothing from being
    // used as an index.
    const l_DayMessage& row = rows[GameUtility::Random(0, static_cast<std::int32_t>(rows.size()))];
    paper.text_joke->SetText(l_Language::GetLanguage(row.DayMessageLID()));
  }
}

void Paper_NextDay::StartPaper() {
  SoundManager::I()->Play_Sail_BGM();
  Popup_Tutorial::OpenIfRunning();
}

void Paper_NextDay::OnNext() {
  // The tutorial moves only after the page has turned; otherwise its steps would run ahead while
  // the reader is still here.
  if (!UIManager::I()->Show_Paper(true, eUI_Paper::Page_Sail)) return;
  InGameManager::I()->NextTutorial(eTutorial::Tuto5_6);
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_10);
}

}  // namespace tidebook
