#include "ui/items/Item_Tavern.h"

#include "engine/GameObject.h"
#include "engine/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "tables/l_Port.h"
#include "tables/l_SystemVariable.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_Tavern.h"
#include "ui/popups/Popup_TavernCrew.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Item_Tavern& Item_Tavern::Build(GameObject& node) {
  Item_Tavern& item = node.AddComponent<Item_Tavern>();
  item.row = SlotRow::Build(node);
  item.row.button_start->onClick = [&item] { item.OnClick_Start(); };
  item.row.button_boost->onClick = [&item] { item.OnClick_Boost(); };
  item.row.button_confirm->onClick = [&item] { item.OnClick_Confirm(); };
  item.row.button_start->gameObject().AddComponent<TutorialTarget>("obj_tuto_4_3");
  item.row.button_confirm->gameObject().AddComponent<TutorialTarget>("obj_tuto_4_5");
  item.row.card_area->onClick = [&item] { item.OnClick_Card(); };
  item.row.card->button->SetRaycastTarget(false);
  return item;
}

d_TavernSlot& Item_Tavern::Slot() const { return PortLook::Story().data_tavern.list_slot.at(index); }

bool Item_Tavern::IsRecruit() const { return Slot().Type() == e_SlotType::Recruit; }

std::int32_t Item_Tavern::StartCost() const {
  d_TavernSlot& slot = Slot();
  if (IsRecruit()) {
    return PortLook::Story().data_tavern.first_recruited
               ? l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::TutorialFirstSailorCost)
               : slot.l_table->Cost();
  }
  return slot.is_lock ? slot.l_table->UnlockCost() : slot.l_table->Cost();
}

void Item_Tavern::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  Refresh();
}

void Item_Tavern::Refresh() {
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
  d_TavernSlot& slot = Slot();
  const bool recruit = IsRecruit();
  const bool registered = !recruit && slot.sailor_id >= -1;
  row.obj_lock->SetActive(!recruit && slot.is_lock);
  d_Sailor* sailor = registered ? PortLook::Game().GetSailor(slot.sailor_id) : nullptr;
  row.card->Initialize(false, sailor);
  row.obj_choose->SetActive(!sailor);
  row.image_kind->SetIcon(recruit ? "tavern-sign" : "person", palette::FadedInk);
  row.obj_choose->FindChild("Hint")->SetActive(!recruit);
  if (recruit) {
    row.text_title->SetText(l_Language::GetLanguage(PortLook::Text(PortText::Recruiting)));
  } else {
    row.text_title->SetText(sailor ? sailor->name : l_Language::GetLanguage(e_Language::MoraleCure));
  }
  SetupProgress();
  SetupButtons();
}

void Item_Tavern::SetupProgress() {
  d_TavernSlot& slot = Slot();
  if (slot.is_starting && !slot.GetFinish()) {
    timer_ = StartRoutine(loop_timer());
  } else if (slot.is_starting) {
    row.ShowFinished();
  } else {
    std::int32_t seconds = slot.l_table->Time();
    if (IsRecruit() && PortLook::Story().data_tavern.first_recruited) {
      seconds = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::TutorialFirstSailorTime);
    }
    row.ShowWaiting(PortLook::Seconds(seconds));
  }
}

Routine Item_Tavern::loop_timer() {
  while (true) {
    d_TavernSlot& slot = Slot();
    if (slot.GetFinish()) break;
    const d_PortSlot::Progress progress = slot.GetProgress();
    row.ShowRunning(progress.progress, progress.remaining);
    co_await NextFrame();
  }
  timer_ = 0;
  row.ShowFinished();
  RefreshPopup();
}

void Item_Tavern::SetupButtons() {
  d_TavernSlot& slot = Slot();
  const bool running = slot.is_starting;
  const bool finished = slot.GetFinish();
  const bool locked = !IsRecruit() && slot.is_lock;
  row.button_start->gameObject().SetActive(locked || !running);
  row.button_boost->gameObject().SetActive(!locked && running && !finished);
  row.button_confirm->gameObject().SetActive(!locked && finished);
  row.SetStartCaption(locked ? e_Language::Unlock : IsRecruit() ? e_Language::Recruit : e_Language::MoraleCure);
  const std::int32_t cost = StartCost();
  PortLook::ShowPrice(*row.text_price, cost, InGameManager::I()->Is_Enough(ePayment_Type::Gold, cost));
  row.text_boost->SetText("-" + PortLook::Seconds(slot.l_table->ADtime()));
  if (finished) InGameManager::I()->NextTutorial(eTutorial::Tuto4_4);
}

void Item_Tavern::OnClick_Start() {
  d_TavernSlot& slot = Slot();
  const std::int32_t cost = StartCost();
  InGameManager& game = *InGameManager::I();
  if (!game.Is_Enough(ePayment_Type::Gold, cost)) return;
  const std::size_t at = static_cast<std::size_t>(index);
  if (!IsRecruit() && slot.is_lock) {
    game.OnPayment(ePayment_Type::Gold, cost, [at] {
      InGameManager::I()->UnlockMoraleCure(at);
      RefreshPopup();
    });
    return;
  }
  if (!slot.Is_Registered()) return;
  const bool recruit = IsRecruit();
  game.OnPayment(ePayment_Type::Gold, cost, [at, recruit] {
    if (recruit) {
      InGameManager::I()->StartRecruited(at);
      InGameManager::I()->NextTutorial(eTutorial::Tuto4_3);
    } else {
      InGameManager::I()->StartMoraleCure(at);
    }
    RefreshPopup();
  });
}

void Item_Tavern::OnClick_Boost() {
  const std::size_t at = static_cast<std::size_t>(index);
  const eAdsDisplacement placement = IsRecruit() ? eAdsDisplacement::SailorRecruitBoost : eAdsDisplacement::MorlaeBoost;
  InGameManager::I()->OnPayment(
      ePayment_Type::AD, 0,
      [at] {
        InGameManager::I()->AdBoost_Tavern(at);
        RefreshPopup();
      },
      placement);
}

void Item_Tavern::OnClick_Confirm() {
  if (!Slot().GetFinish()) return;
  if (IsRecruit()) {
    InGameManager::I()->FinishRecruited();
    if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) {
      popup->Initialize_Tavern(index, this);
    }
    InGameManager::I()->NextTutorial(eTutorial::Tuto4_5);
    return;
  }
  InGameManager::I()->FinishMoraleCure(static_cast<std::size_t>(index));
  RefreshPopup();
}

void Item_Tavern::OnClick_Card() {
  d_TavernSlot& slot = Slot();
  if (IsRecruit() || slot.is_lock || slot.is_starting) return;
  if (auto* picker = UIManager::I()->Show_Popup<Popup_TavernCrew>(eUI_Popup::Popup_TavernCrew)) {
    picker->Initialize(index, [] { RefreshPopup(); });
  }
}

void Item_Tavern::RefreshPopup() {
  if (auto* popup = Popup_Base::GetActivePopup<Popup_Tavern>()) popup->Refresh();
}

void Item_Tavern::OnDisable() {
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
}

}  // namespace tidebook
