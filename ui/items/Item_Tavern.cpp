/*
 * Adapts the shared slot row to the tavern, where a slot either recruits or cures a sailor's
 * morale. The overrides give the base row its slot, its boost check and action, and a way to
 * refresh the popup. Refresh works out the texts and buttons from the slot record and the rule
 * checks. A morale slot goes through unlocking, choosing a sailor by its card, starting and
 * confirming; a recruit slot needs only the start and the confirmation.
 */
#include "ui/items/Item_Tavern.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/commands/PortChecks.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "tables/l_Port.h"
#include "tables/l_SystemVariable.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_Tavern.h"
#include "ui/popups/Popup_TavernCrew.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Item_Tavern& Item_Tavern::Build(GameObject& node) {
  Item_Tavern& item = node.AddComponent<Item_Tavern>();
  item.BuildRow(node);
  // BuildRow has to come first, since the tutorial targets are attached to buttons that must
  // already exist.
  item.button_start->gameObject().AddComponent<TutorialTarget>("obj_tuto_4_3");
  item.button_confirm->gameObject().AddComponent<TutorialTarget>("obj_tuto_4_5");
  return item;
}

d_PortSlot& Item_Tavern::Slot() const { return TavernSlot(); }

d_TavernSlot& Item_Tavern::TavernSlot() const { return PortLook::Story().data_tavern.list_slot.at(index); }

bool Item_Tavern::IsRecruit() const { return TavernSlot().Type() == e_SlotType::Recruit; }

// The recruit case is tested first, so is_lock matters only for a morale slot. OnClick_Start
// chooses its command by the same conditions, which keeps the button's state in line with what a
// click does.
CommandCheck Item_Tavern::StartCheck() const {
  d_Story& story = PortLook::Story();
  const std::size_t at = static_cast<std::size_t>(index);
  if (IsRecruit()) return PortChecks::StartRecruited(story, at);
  return TavernSlot().is_lock ? PortChecks::UnlockMoraleCure(story, at) : PortChecks::StartMoraleCure(story, at);
}

void Item_Tavern::Refresh() {
  d_TavernSlot& slot = TavernSlot();
  const bool recruit = IsRecruit();
  const bool locked = !recruit && slot.is_lock;
  const CommandCheck start = StartCheck();
  const std::int32_t cost = start.price().cost;
  ShowLock(locked);
  // An id below -1 means no sailor; -1 itself is still looked up. A recruit slot never shows a
  // sailor here.
  d_Sailor* sailor = !recruit && slot.sailor_id >= -1 ? PortLook::Game().GetSailor(slot.sailor_id) : nullptr;
  ShowSailor(sailor);
  image_kind->SetIcon(recruit ? "tavern-sign" : "person", palette::FadedInk);
  // The hint belongs to choosing a sailor by the card, and OnClick_Card ignores recruit slots.
  obj_choose->FindChild("Hint")->SetActive(!recruit);
  if (recruit) {
    // A captain without hands recruits for less than the slot's price: the row says why.
    const bool for_last_coins =
        !slot.is_starting && !PortLook::Story().data_tavern.first_recruited && cost < slot.l_table->Cost();
    text_title->SetText(l_Language::GetLanguage(
        PortLook::Text(for_last_coins ? PortText::RecruitingForLastCoins : PortText::Recruiting)));
  } else {
    text_title->SetText(sailor ? sailor->name : l_Language::GetLanguage(e_Language::MoraleCure));
  }
  // An idle slot tells how long it will take, never its price: that is on the button.
  std::int32_t seconds = slot.l_table->Time();
  // While first_recruited is set, the recruiting time comes from a system variable and not from
  // the slot's table row.
  if (recruit && PortLook::Story().data_tavern.first_recruited) {
    seconds = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::TutorialFirstSailorTime);
  }
  SetupProgress(PortLook::Seconds(seconds));
  // A recruit slot is always ready to start; a morale slot needs its sailor.
  SetupButtons(locked, true, locked ? e_Language::Unlock : recruit ? e_Language::Recruit : e_Language::MoraleCure,
               start, BoostCheck(), slot.l_table->ADtime());
}

void Item_Tavern::OnClick_Start() {
  InGameManager& game = *InGameManager::I();
  const std::size_t at = static_cast<std::size_t>(index);
  if (!IsRecruit() && TavernSlot().is_lock) {
    // AfterStart receives the result in every branch, refusals included.
    AfterStart(game.UnlockMoraleCure(at));
    return;
  }
  if (IsRecruit()) {
    const CommandCheck done = game.StartRecruited(at);
    // The tutorial moves on only when the recruiting has really started.
    if (done) game.NextTutorial(eTutorial::Tuto4_3);
    AfterStart(done);
    return;
  }
  const CommandCheck done = game.StartMoraleCure(at);
  AfterStart(done);
  // A refusal has already gone to AfterStart; returning here keeps the sailor from speaking about
  // a cure that did not begin.
  if (!done) return;
  auto* popup = Popup_Base::GetActivePopup<Popup_Tavern>();
  // The sailor is read from the slot after the command, and the line is skipped if either the
  // sailor or the popup is absent.
  d_Sailor* sailor = PortLook::Game().GetSailor(TavernSlot().sailor_id);
  if (popup && sailor) Speak(*popup->dialogue, e_DialogueTrigerType::AssignTavern, *sailor);
}

void Item_Tavern::OnTimerFinished() {
  if (IsRecruit()) Popup_Tavern::ReportFinishedRecruit();
}

CommandCheck Item_Tavern::BoostCheck() const {
  return InGameManager::I()->WithAdvert(PortChecks::AdBoost_Tavern(PortLook::Story(), static_cast<std::size_t>(index)));
}

std::function<void(std::size_t)> Item_Tavern::BoostOperation() const {
  // The operation receives the slot index as an argument and captures nothing, so it does not
  // depend on this row still showing that slot.
  return [](std::size_t at) { InGameManager::I()->AdBoost_Tavern(at); };
}

// RefreshPopup is static, so the function returned holds no pointer to this row.
std::function<void()> Item_Tavern::PopupRefresher() const { return &Item_Tavern::RefreshPopup; }

void Item_Tavern::OnClick_Confirm() {
  // A slot whose time has not run out ignores the click.
  if (!TavernSlot().GetFinish()) return;
  if (IsRecruit()) {
    InGameManager::I()->FinishRecruited();
    if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) {
      // The popup gets a pointer to this row along with the index. This branch returns without
      // refreshing the tavern popup, unlike the morale cure, which has no result to present and
      // refreshes at once.
      popup->Initialize_Tavern(index, this);
    }
    InGameManager::I()->NextTutorial(eTutorial::Tuto4_5);
    return;
  }
  InGameManager::I()->FinishMoraleCure(static_cast<std::size_t>(index));
  RefreshPopup();
}

void Item_Tavern::OnClick_Card() {
  d_TavernSlot& slot = TavernSlot();
  // The picker opens only for an unlocked morale slot that is idle, so the sailor cannot be
  // exchanged during a cure.
  if (IsRecruit() || slot.is_lock || slot.is_starting) return;
  if (auto* picker = UIManager::I()->Show_Popup<Popup_TavernCrew>(eUI_Popup::Popup_TavernCrew)) {
    picker->Initialize(index, [] { RefreshPopup(); });
  }
}

void Item_Tavern::RefreshPopup() {
  if (auto* popup = Popup_Base::GetActivePopup<Popup_Tavern>()) popup->Refresh();
}

}  // namespace tidebook
