/*
 * Lists what happened to the crew on anchoring and, on closing, leads into achievements and
 * perhaps the tutorial. setup_base takes the story's log and fills the list, whose rows get their
 * entries back through Log_At. OK reports the step as seen and closes through the overridden
 * OnClose, where the follow-up work sits.
 */
#include "ui/popups/Popup_FreePort.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/LocalText.h"
#include "tables/l_Language.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/Popup_Tutorial.h"

namespace tidebook {

void Popup_FreePort::BuildView(GameObject& view) {
  Popup_FreePort& popup = view.AddComponent<Popup_FreePort>();
  GameObject& card = popup.BuildCard(PopupLayout::kListWidth, PopupLayout::kListHeight);
  PopupLayout::Heading(card, e_Language::Title_FreePort, PopupLayout::kListWidth);
  TextStyle count = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  count.wrap = false;
  popup.text_sail_count = &ViewBuilder::Text(card, "SailCount", "", count, 64, 124, PopupLayout::kListWidth - 128, 56);
  popup.scroll = &PopupLayout::LogList(card, PopupLayout::kListWidth, PopupLayout::kListHeight, popup);
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  popup.obj_empty = &ViewBuilder::LidText(card, "Empty", e_Language::NotFound, empty, 64, PopupLayout::kListTop + 40,
                                          PopupLayout::kListWidth - 128, 300)
                         .gameObject();
  Button& ok = PopupLayout::BottomButton(card, e_Language::OK, PopupLayout::kListWidth, PopupLayout::kListHeight);
  ok.onClick = [&popup] { popup.OnClick_Ok(); };
  ok.gameObject().AddComponent<TutorialTarget>("obj_tuto_7_14");
}

// Gives null for an index outside the log: with 3 entries, 0 to 2 are valid, while -1 and 3 give
// null. The pointer leads into list_log and goes stale when setup_base assigns that vector again.
const d_Log* Popup_FreePort::Log_At(int idx) const {
  return idx >= 0 && idx < static_cast<int>(list_log.size()) ? &list_log[static_cast<std::size_t>(idx)] : nullptr;
}

void Popup_FreePort::setup_base() {
  DataController* controller = GameManager::I()->DataController();
  data_story = controller ? controller->cur_story() : nullptr;
  if (!data_story) return;
  text_sail_count->SetText(LocalText::VoyageCount(data_story->total_sail_count));
  // The popup keeps its own list, so later changes to the story's log don't show until setup_base
  // runs again. It must be filled before the scroll list is, because the rows look their entries
  // up in it.
  list_log = data_story->list_log;
  scroll->SetTotalCount(static_cast<int>(list_log.size()));
  scroll->RefillFromStart();
  obj_empty->SetActive(list_log.empty());
}

void Popup_FreePort::OnClick_Ok() {
  InGameManager::I()->SeeVoyageEnd(eVoyageEndSeen::FreePort);
  OnClose();
  InGameManager::I()->NextTutorial(eTutorial::Tuto7_14);
}

void Popup_FreePort::OnClose() {
  // A second call while the popup is already closing stops here, so achievements and the tutorial
  // aren't opened twice.
  if (IsClosing()) return;
  InGameManager::I()->OpenAchievement(true);
  // From here on no member is touched, only the story fetched anew, so the rest doesn't depend on
  // the popup after its closing.
  Popup_Base::OnClose();
  // A story whose tutorial has not begun starts it here.
  const d_Story* story = GameManager::I()->DataController()->cur_story();
  if (story && story->tutorial_state == eTutorial::None) Popup_Tutorial::OpenIfRunning();
}

}  // namespace tidebook
