/*
 * Shows one of two views built on the same card: the achievement list with its progress bar, or
 * the ending text of the captain's class. ConnectToGame installs the hook through which the game
 * opens the popup, and the hook passes the newly reached achievements to Initialize. Initialize
 * stores them with the story's progress, and ShowsEnding decides from those two values which view
 * is active. OnClick_Ok asks the same question again to see whether the ending still has to
 * follow.
 */
#include "ui/popups/Popup_Achievement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollList.h"
#include "frame/ConstField.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Class.h"
#include "tables/l_Language.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Achievement.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 920.0f;
constexpr float kInner = kWidth - 2 * 64.0f;
}  // namespace

void Popup_Achievement::BuildView(GameObject& view) {
  Popup_Achievement& popup = view.AddComponent<Popup_Achievement>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);

  GameObject& list_view = ViewBuilder::Node(card, "Achievements", 0, 0, kWidth, kHeight);
  popup.obj_achievment = &list_view;
  ViewBuilder::LidText(list_view, "Title", e_Language::Title_Achievement, heading, 64, 44, kInner, 60);
  ViewBuilder::Rule(list_view, 64, 114, kInner);
  // The bar runs from 64 to 1036 and the percentage from 1056 to 1216, which leaves a gap of 20
  // and ends flush with the rule above.
  GameObject& bar = ViewBuilder::Node(list_view, "Goal", 64, 140, kInner - 180, 36);
  popup.slider_goal = &bar.AddComponent<ProgressBar>(0.0f, palette::Brass);
  TextStyle number = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Right);
  number.vertical_align = TextVerticalAlign::Middle;
  popup.text_goal = &ViewBuilder::Text(list_view, "GoalText", "", number, kWidth - 64 - 160, 130, 160, 56);
  GameObject& frame = ViewBuilder::Node(list_view, "List", 64, 200, kInner, 560);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Achievement::kHeight, 12);
  // Cells are 1128 wide, 24 less than the frame. The popup is captured by reference, which holds
  // after BuildView returns because the component stays on the view.
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) {
    Item_Achievement::Build(cell, kInner - 24).ScrollCellParent(&popup);
  });
  popup.scroll->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_Achievement>()->ScrollCellIndex(index); });

  GameObject& ending_view = ViewBuilder::Node(card, "Ending", 0, 0, kWidth, kHeight);
  popup.obj_ending = &ending_view;
  ViewBuilder::LidText(ending_view, "Title", e_Language::Title_Ending, heading, 64, 44, kInner, 60);
  ViewBuilder::Rule(ending_view, 64, 114, kInner);
  ViewBuilder::Icon(ending_view, "Laurels", "laurels-trophy", palette::Brass, (kWidth - 200) / 2, 150, 200);
  TextStyle body = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center);
  body.shrink_to_fit = true;
  popup.ending_comment = &ViewBuilder::Text(ending_view, "Comment", "", body, 96, 380, kWidth - 192, 380);

  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, (kWidth - 360) / 2,
                                      kHeight - 52 - layout::TouchTarget, 360);
  ok.onClick = [&popup] { popup.OnClick_Ok(); };
}

void Popup_Achievement::ConnectToGame() {
  // The hook captures nothing, so it is tied to no single popup and finds the UI afresh at each
  // call. Without a UI, or when no popup comes back, the request is dropped.
  InGameManager::Hooks().show_achievements = [](const std::vector<std::int32_t>& reached) {
    if (!UIManager::ExistInstance()) return;
    if (auto* popup = UIManager::I()->Show_Popup<Popup_Achievement>(eUI_Popup::Popup_Achievement)) {
      popup->Initialize(reached);
    }
  };
}

void Popup_Achievement::Initialize(const std::vector<std::int32_t>& now_complete) {
  // The list and all_progress must both be set before ShowsEnding is asked, since it reads nothing
  // else.
  list_now_complete = now_complete;
  d_Story* story = GameManager::I()->DataController()->cur_story();
  // Without a story the progress is 0, so the list view appears with 0 percent and no rows.
  d_achi = story ? &story->data_achievement : nullptr;
  all_progress = d_achi ? d_achi->GetProgress() : 0.0f;
  const bool ending = ShowsEnding();
  obj_achievment->SetActive(!ending);
  obj_ending->SetActive(ending);
  if (ending) {
    // The story cannot be null here: the ending needs a progress of 1, which only a story's
    // achievements can give.
    const l_Class* captain_class = story->data_captain.GetClassType();
    ending_comment->SetText(captain_class ? l_Language::GetLanguage(captain_class->EndingLID()) : "");
    return;
  }
  slider_goal->SetValue(all_progress);
  // Rounded down, so 0.996 reads 99 and 100 appears only when the progress is complete.
  text_goal->SetText(TextFormat::Format(ConstField::FORMAT_PERCENT, static_cast<int>(std::floor(all_progress * 100.0f))));
  scroll->SetTotalCount(d_achi ? static_cast<int>(d_achi->list_achievement.size()) : 0);
  scroll->RefillFromStart();
  // The first newly reached achievement is used directly as a row index, so its number must match
  // its place in the list.
  if (!list_now_complete.empty()) scroll->ScrollToIndex(list_now_complete.front());
}

// Full progress with newly reached achievements still shows the list, so the player sees the last
// ones before the ending.
bool Popup_Achievement::ShowsEnding() const { return all_progress >= 1.0f && list_now_complete.empty(); }

void Popup_Achievement::OnClick_Ok() {
  // The last achievements were just reached: the ending follows in a fresh popup.
  if (!ShowsEnding() && all_progress >= 1.0f) InGameManager::I()->OpenAchievement(false);
  OnClose();
}

}  // namespace tidebook
