#include "ui/items/Item_Clinic.h"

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
#include "ui/frame/UIManager.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_Clinic.h"
#include "ui/popups/Popup_ClinicPatient.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Item_Clinic& Item_Clinic::Build(GameObject& node) {
  Item_Clinic& item = node.AddComponent<Item_Clinic>();
  item.row = SlotRow::Build(node);
  item.row.button_start->onClick = [&item] { item.OnClick_Start(); };
  item.row.button_boost->onClick = [&item] { item.OnClick_Boost(); };
  item.row.button_confirm->onClick = [&item] { item.OnClick_Confirm(); };
  item.row.card_area->onClick = [&item] { item.OnClick_Card(); };
  item.row.card->button->SetRaycastTarget(false);
  item.row.image_kind->SetIcon("medical-pack", palette::FadedInk);
  return item;
}

d_ClinicSlot& Item_Clinic::Slot() const { return PortLook::Story().data_clinic.list_slot.at(index); }

std::int32_t Item_Clinic::StartCost() const {
  d_ClinicSlot& slot = Slot();
  return slot.is_lock ? slot.l_table->UnlockCost() : slot.start_cost;
}

void Item_Clinic::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  Refresh();
}

void Item_Clinic::Refresh() {
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
  d_ClinicSlot& slot = Slot();
  row.obj_lock->SetActive(slot.is_lock);
  d_Sailor* sailor = slot.sailor_id >= -1 ? PortLook::Game().GetSailor(slot.sailor_id) : nullptr;
  row.card->Initialize(false, sailor);
  row.obj_choose->SetActive(!sailor);
  row.text_title->SetText(sailor ? sailor->name : l_Language::GetLanguage(e_Language::Cure));
  SetupProgress();
  SetupButtons();
}

void Item_Clinic::SetupProgress() {
  d_ClinicSlot& slot = Slot();
  if (slot.is_starting && !slot.GetFinish()) {
    timer_ = StartRoutine(loop_timer());
  } else if (slot.is_starting) {
    row.ShowFinished();
  } else {
    row.ShowWaiting("");
  }
}

Routine Item_Clinic::loop_timer() {
  while (true) {
    d_ClinicSlot& slot = Slot();
    if (slot.GetFinish()) break;
    const d_PortSlot::Progress progress = slot.GetProgress();
    row.ShowRunning(progress.progress, progress.remaining);
    co_await NextFrame();
  }
  timer_ = 0;
  row.ShowFinished();
  RefreshPopup();
}

void Item_Clinic::SetupButtons() {
  d_ClinicSlot& slot = Slot();
  const bool running = slot.is_starting;
  const bool finished = slot.GetFinish();
  row.button_start->gameObject().SetActive(slot.is_lock || (slot.Is_Registered() && !running));
  row.button_boost->gameObject().SetActive(!slot.is_lock && running && !finished);
  row.button_confirm->gameObject().SetActive(!slot.is_lock && finished);
  row.SetStartCaption(slot.is_lock ? e_Language::Unlock : e_Language::Cure);
  const std::int32_t cost = StartCost();
  PortLook::ShowPrice(*row.text_price, cost, InGameManager::I()->Is_Enough(ePayment_Type::Gold, cost));
  row.text_boost->SetText("-" + PortLook::Seconds(slot.l_table->ADtime()));
}

void Item_Clinic::OnClick_Start() {
  d_ClinicSlot& slot = Slot();
  const std::int32_t cost = StartCost();
  InGameManager& game = *InGameManager::I();
  if (!game.Is_Enough(ePayment_Type::Gold, cost)) return;
  const std::size_t at = static_cast<std::size_t>(index);
  if (slot.is_lock) {
    game.OnPayment(ePayment_Type::Gold, cost, [at] {
      InGameManager::I()->UnlockClinicCure(at);
      RefreshPopup();
    });
    return;
  }
  if (!slot.Is_Registered() || slot.is_starting) return;
  game.OnPayment(ePayment_Type::Gold, cost, [at] {
    InGameManager::I()->StartClinicCure(at);
    RefreshPopup();
  });
}

void Item_Clinic::OnClick_Boost() {
  const std::size_t at = static_cast<std::size_t>(index);
  InGameManager::I()->OnPayment(
      ePayment_Type::AD, 0,
      [at] {
        InGameManager::I()->AdBoostClinicCure(at);
        RefreshPopup();
      },
      eAdsDisplacement::SailorCureBoost);
}

void Item_Clinic::OnClick_Confirm() {
  if (!Slot().GetFinish()) return;
  InGameManager::I()->FinishClinicCure(static_cast<std::size_t>(index));
  RefreshPopup();
}

void Item_Clinic::OnClick_Card() {
  d_ClinicSlot& slot = Slot();
  if (slot.is_lock || slot.is_starting) return;
  if (auto* picker = UIManager::I()->Show_Popup<Popup_ClinicPatient>(eUI_Popup::Popup_ClinicPatient)) {
    picker->Initialize(index, [] { RefreshPopup(); });
  }
}

void Item_Clinic::RefreshPopup() {
  if (auto* popup = Popup_Base::GetActivePopup<Popup_Clinic>()) popup->Refresh();
}

void Item_Clinic::OnDisable() {
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
}

}  // namespace tidebook
