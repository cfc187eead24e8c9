/*
 * Shows the log lines of the day and clears them from the game when the popup closes. setup_base
 * copies the lines and sets up the list, and the cells get their lines by index through Log_At.
 */
#include "ui/popups/Popup_ResultDay.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/PopupLayout.h"

namespace tidebook {

void Popup_ResultDay::BuildView(GameObject& view) {
  Popup_ResultDay& popup = view.AddComponent<Popup_ResultDay>();
  GameObject& card = popup.BuildLogPage();
  PopupLayout::Heading(card, e_Language::Title_ResultDay, kLogPageWidth);
  PopupLayout::Subheading(card, e_Language::Dsec_ResultDay, kLogPageWidth);
  popup.scroll = &PopupLayout::LogList(card, kLogPageWidth, kLogPageHeight, popup);
  Button& ok = PopupLayout::BottomButton(card, e_Language::OK, kLogPageWidth, kLogPageHeight);
  ok.onClick = [&popup] { popup.OnClose(); };
}

// An index outside the list gives null. The pointer leads into list_log, so it is good until
// setup_base fills that list again.
const d_Log* Popup_ResultDay::Log_At(int idx) const {
  return idx >= 0 && idx < static_cast<int>(list_log.size()) ? &list_log[static_cast<std::size_t>(idx)] : nullptr;
}

void Popup_ResultDay::setup_base() {
  DataController* controller = GameManager::I()->DataController();
  d_Story* story = controller ? controller->cur_story() : nullptr;
  // A copy, so the popup keeps its lines when OnClose has the daily log cleared. Without a
  // controller or story the list is empty.
  list_log = story ? story->data_sail.list_daily_log : std::vector<d_Log>{};
  scroll->SetTotalCount(static_cast<int>(list_log.size()));
  scroll->RefillFromStart();
}

void Popup_ResultDay::OnClose() {
  // Keeps a second call during closing from clearing the log and refreshing the paper again.
  if (IsClosing()) return;
  InGameManager::I()->ClearDailyLog();
  // The page underneath is redrawn after the log is cleared, so that it shows the state without
  // it; there may be no current page.
  if (Paper_Base* paper = UIManager::I()->Get_Current_Paper()) paper->RefreshPaper();
  Popup_Base::OnClose();
}

}  // namespace tidebook
