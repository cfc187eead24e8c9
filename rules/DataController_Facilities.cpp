// The tavern (recruiting and morale cures), the clinic and the shipyard.
#include "rules/DataCalculator.h"
#include "rules/DataController.h"

namespace tidebook {

void DataController::StartRecruited(std::size_t index) {
  Story().data_tavern.StartRecruited(index);
  Save_Story();
}

void DataController::FinishRecruited() {
  d_Story& story = Story();
  if (story.data_recruited.state != eSailorState::None) return;
  const std::int32_t uid = story.sailor_last_id++;
  story.data_recruited = CreateSailor(uid);
  Save_Story();
}

void DataController::AcceptRecruited(std::size_t index) {
  d_Story& story = Story();
  // Nobody waiting would put an empty record into the crew.
  if (story.Is_FullCrew() || story.data_recruited.state == eSailorState::None) return;
  story.AddCrew(story.data_recruited);
  story.data_recruited = d_Sailor();
  story.data_tavern.first_recruited = false;
  story.data_tavern.Setup(index);
  Save_Story();
}

void DataController::DenyRecruited(std::size_t index) {
  d_Story& story = Story();
  story.data_recruited = d_Sailor();
  story.data_tavern.first_recruited = false;
  story.data_tavern.Setup(index);
  Save_Story();
}

void DataController::UnlockMoraleCure(std::size_t index) {
  Story().data_tavern.Unlock(index);
  Save_Story();
}

void DataController::RegisterMoraleCure(std::size_t index, std::int32_t sailor_id) {
  Story().data_tavern.RegisterMoraleCure(index, sailor_id);
}

void DataController::StartMoraleCure(std::size_t index) {
  d_Story& story = Story();
  d_TavernSlot& slot = story.data_tavern.list_slot.at(index);
  d_Sailor* sailor = GetSailor(slot.sailor_id);
  if (!sailor) return;
  sailor->state = eSailorState::MoraleCure;
  if (sailor->is_on_board) story.RemoveOnBoardSailor(sailor->uid);
  slot.StartMoraleCure();
  NotifyShip();
  Save_Story();
}

void DataController::FinishMoraleCure(std::size_t index) {
  d_Story& story = Story();
  const d_TavernSlot& slot = story.data_tavern.list_slot.at(index);
  if (d_Sailor* sailor = GetSailor(slot.sailor_id)) DataCalculator::Calc_MoraleCure(*sailor, slot);
  story.data_tavern.Setup(index);
  Save_Story();
}

void DataController::AdBoost_Tavern(std::size_t index) {
  Story().data_tavern.AdBoost(index);
  Save_Story();
}

void DataController::ClearAllTavern() {
  Story().data_tavern.ClearAll();
  Save_Story();
}

void DataController::UnlockClinicCure(std::size_t index) {
  Story().data_clinic.Unlock(index);
  Save_Story();
}

void DataController::RegisterClinicCure(std::size_t index, std::int32_t sailor_id) {
  const d_Sailor* sailor = GetSailor(sailor_id);
  if (!sailor) return;
  const DataCalculator::ClinicCure cure = DataCalculator::Calc_ClinicCureCost(*sailor);
  Story().data_clinic.Register(index, sailor_id, cure.cost, cure.time);
}

void DataController::StartClinicCure(std::size_t index) {
  d_Story& story = Story();
  d_ClinicSlot& slot = story.data_clinic.list_slot.at(index);
  d_Sailor* sailor = GetSailor(slot.sailor_id);
  if (!sailor) return;
  sailor->state = eSailorState::ClinicCure;
  if (sailor->is_on_board) story.RemoveOnBoardSailor(sailor->uid);
  slot.StartCure();
  NotifyShip();
  Save_Story();
}

void DataController::FinishClinicCure(std::size_t index) {
  d_Story& story = Story();
  const d_ClinicSlot& slot = story.data_clinic.list_slot.at(index);
  if (d_Sailor* sailor = GetSailor(slot.sailor_id)) {
    sailor->CureItem();
    sailor->state = eSailorState::Default;
  }
  story.data_clinic.Setup(index);
  Save_Story();
}

void DataController::AdBoostClinic(std::size_t index) {
  Story().data_clinic.AdBoost(index);
  Save_Story();
}

void DataController::ClearAllClinic() {
  Story().data_clinic.ClearAll();
  Save_Story();
}

void DataController::UnlockShip(std::size_t index) {
  Story().list_ship.at(index).Unlock();
  Save_Story();
}

void DataController::UpgradeShip(std::size_t index) {
  Story().list_ship.at(index).Upgrade();
  Save_Story();
}

void DataController::AdBoostShip(std::size_t index) {
  Story().list_ship.at(index).AdBoost();
  Save_Story();
}

void DataController::ReadyShip(std::int32_t index) {
  d_Story& story = Story();
  // The voyage sails the ready ship with its crew until the ship anchors.
  if (index == story.select_ship_index || story.data_sail.is_sailing) return;
  for (d_Sailor* sailor : story.list_ship_crew) sailor->is_on_board = false;
  story.select_ship_index = index;
  story.list_ship_crew_id.clear();
  story.list_ship_crew.clear();
  NotifyShip();
  Save_Story();
}

void DataController::ChangeShipName(std::size_t index, const std::string& name) {
  Story().list_ship.at(index).name = name;
  Save_Story();
}

}  // namespace tidebook
