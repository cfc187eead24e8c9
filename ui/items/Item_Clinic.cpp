/*
 * Binds a shared slot row to one clinic slot of the current story. The slot is found through the
 * row's index whenever it is needed, so display and clicks work on the story's present data. The
 * port checks decide what the buttons may do, and the game manager carries the commands out.
 * Callbacks that outlast a click go through the static RefreshPopup, which needs no row.
 */
#include "ui/items/Item_Clinic.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "rules/commands/PortChecks.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "tables/l_Port.h"
#include "ui/frame/UIManager.h"
#include "ui/popups/Popup_Clinic.h"
#include "ui/popups/Popup_ClinicPatient.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Item_Clinic& Item_Clinic::Build(GameObject& node) {
  Item_Clinic& item = node.AddComponent<Item_Clinic>();
  item.BuildRow(node);
  item.image_kind->SetIcon("medical-pack", palette::FadedInk);
  return item;
}

d_PortSlot& Item_Clinic::Slot() const { return ClinicSlot(); }

d_ClinicSlot& Item_Clinic::ClinicSlot() const { return PortLook::Story().data_clinic.list_slot.at(index); }

// One button serves two commands, so the check has to follow the lock just as OnClick_Start does;
// otherwise the button would answer for the wrong command.
CommandCheck Item_Clinic::StartCheck() const {
  d_Story& story = PortLook::Story();
  const std::size_t at = static_cast<std::size_t>(index);
  return ClinicSlot().is_lock ? PortChecks::UnlockClinicCure(story, at) : PortChecks::StartClinicCure(story, at);
}

CommandCheck Item_Clinic::BoostCheck() const {
  return InGameManager::I()->WithAdvert(PortChecks::AdBoostClinic(PortLook::Story(), static_cast<std::size_t>(index)));
}

void Item_Clinic::Refresh() {
  d_ClinicSlot& slot = ClinicSlot();
  ShowLock(slot.is_lock);
  // Ids below -1 are not looked up at all and show no sailor, while -1 itself still goes to
  // GetSailor.
  d_Sailor* sailor = slot.sailor_id >= -1 ? PortLook::Game().GetSailor(slot.sailor_id) : nullptr;
  ShowSailor(sailor);
  // Without a patient the title falls back to the word for the cure.
  text_title->SetText(sailor ? sailor->name : l_Language::GetLanguage(e_Language::Cure));
  SetupProgress("");
  SetupButtons(slot.is_lock, slot.Is_Registered(), slot.is_lock ? e_Language::Unlock : e_Language::Cure, StartCheck(),
               BoostCheck(), slot.l_table->ADtime());
}

void Item_Clinic::OnClick_Start() {
  InGameManager& game = *InGameManager::I();
  const std::size_t at = static_cast<std::size_t>(index);
  if (ClinicSlot().is_lock) {
    AfterStart(game.UnlockClinicCure(at));
    // Unlocking ends here; starting a cure takes another press.
    return;
  }
  const CommandCheck done = game.StartClinicCure(at);
  AfterStart(done);
  // A refused start has been passed to AfterStart already, and no one speaks.
  if (!done) return;
  auto* popup = Popup_Base::GetActivePopup<Popup_Clinic>();
  d_Sailor* sailor = PortLook::Game().GetSailor(ClinicSlot().sailor_id);
  if (popup && sailor) Speak(*popup->dialogue, e_DialogueTrigerType::AssignClinic, *sailor);
}

std::function<void(std::size_t)> Item_Clinic::BoostOperation() const {
  // Captures nothing and takes the slot as an argument, so it does not depend on this row still
  // existing.
  return [](std::size_t at) { InGameManager::I()->AdBoostClinicCure(at); };
}

std::function<void()> Item_Clinic::PopupRefresher() const { return &Item_Clinic::RefreshPopup; }

void Item_Clinic::OnClick_Confirm() {
  // A press before the cure has finished changes nothing.
  if (!ClinicSlot().GetFinish()) return;
  InGameManager::I()->FinishClinicCure(static_cast<std::size_t>(index));
  RefreshPopup();
}

void Item_Clinic::OnClick_Card() {
  d_ClinicSlot& slot = ClinicSlot();
  // The patient can be picked only while the slot is open and no cure is running in it.
  if (slot.is_lock || slot.is_starting) return;
  if (auto* picker = UIManager::I()->Show_Popup<Popup_ClinicPatient>(eUI_Popup::Popup_ClinicPatient)) {
    picker->Initialize(index, [] { RefreshPopup(); });
  }
}

void Item_Clinic::RefreshPopup() {
  if (auto* popup = Popup_Base::GetActivePopup<Popup_Clinic>()) popup->Refresh();
}

}  // namespace tidebook
