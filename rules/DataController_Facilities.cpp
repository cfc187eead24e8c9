// The tavern (recruiting and morale cures), the clinic and the shipyard.
#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "rules/commands/PortChecks.h"

namespace tidebook {

// The check comes before any change, so a refusal returns with wallet and tavern untouched. A
// passing check carries the price that PayPrice takes, and the save comes last so that the payment
// and the started slot are written together. The other paid commands here keep the same order.
CommandCheck DataController::StartRecruited(std::size_t index) {
  const CommandCheck check = PortChecks::StartRecruited(Story(), index);
  if (!check) return check;
  PayPrice(check);
  Story().data_tavern.StartRecruited(index);
  Save_Story();
  return check;
}

// Draws a new candidate only while data_recruited is in state None. With a candidate already
// waiting, a repeated call neither replaces him nor uses up an id.
void DataController::FinishRecruited() {
  d_Story& story = Story();
  if (story.data_recruited.state != eSailorState::None) return;
  // The candidate gets the old counter value: at 7 he becomes sailor 7 and the counter moves to 8.
  // The counter is not wound back when he is turned away, so his id is not handed out again here.
  const std::int32_t uid = story.sailor_last_id++;
  story.data_recruited = CreateSailor(uid);
  Save_Story();
}

CommandCheck DataController::AcceptRecruited(std::size_t index) {
  const CommandCheck check = PortChecks::AcceptRecruited(Story(), index);
  if (!check) return check;
  d_Story& story = Story();
  // The candidate must join the crew before the next line overwrites him with an empty sailor.
  story.AddCrew(story.data_recruited);
  story.data_recruited = d_Sailor();
  story.data_tavern.first_recruited = false;
  story.data_tavern.Setup(index);
  Save_Story();
  return check;
}

// Clears the candidate and readies the slot just as accepting does, but nobody joins the crew.
// There is no check, and nothing is paid back.
void DataController::DenyRecruited(std::size_t index) {
  d_Story& story = Story();
  story.data_recruited = d_Sailor();
  story.data_tavern.first_recruited = false;
  story.data_tavern.Setup(index);
  Save_Story();
}

CommandCheck DataController::UnlockMoraleCure(std::size_t index) {
  const CommandCheck check = PortChecks::UnlockMoraleCure(Story(), index);
  if (!check) return check;
  PayPrice(check);
  Story().data_tavern.Unlock(index);
  Save_Story();
  return check;
}

// Only notes the sailor in the slot and does not save; StartMoraleCure later reads the id from
// there and saves.
void DataController::RegisterMoraleCure(std::size_t index, std::int32_t sailor_id) {
  Story().data_tavern.RegisterMoraleCure(index, sailor_id);
}

CommandCheck DataController::StartMoraleCure(std::size_t index) {
  const CommandCheck check = PortChecks::StartMoraleCure(Story(), index);
  if (!check) return check;
  PayPrice(check);
  d_Story& story = Story();
  d_TavernSlot& slot = story.data_tavern.list_slot[index];
  d_Sailor& sailor = *GetSailor(slot.sailor_id);
  sailor.state = eSailorState::MoraleCure;
  // A sailor under cure gives up his place aboard. Listeners are told through NotifyShip below,
  // because the crew may have changed.
  if (sailor.is_on_board) story.RemoveOnBoardSailor(sailor.uid);
  slot.StartMoraleCure();
  NotifyShip();
  Save_Story();
  return check;
}

CommandCheck DataController::FinishMoraleCure(std::size_t index) {
  const CommandCheck check = PortChecks::FinishTavernSlot(Story(), index);
  if (!check) return check;
  d_Story& story = Story();
  const d_TavernSlot& slot = story.data_tavern.list_slot[index];
  // When no sailor is found for the slot, the cure is skipped, but the slot is still made ready
  // again and saved.
  if (d_Sailor* sailor = GetSailor(slot.sailor_id)) DataCalculator::Calc_MoraleCure(*sailor, slot);
  // Must follow the cure: slot is a reference into this same list, and the calculation above still
  // reads from it.
  story.data_tavern.Setup(index);
  Save_Story();
  return check;
}

CommandCheck DataController::AdBoost_Tavern(std::size_t index) {
  const CommandCheck check = PortChecks::AdBoost_Tavern(Story(), index);
  if (!check) return check;
  // No PayPrice here: the boost takes nothing from the wallet.
  Story().data_tavern.AdBoost(index);
  Save_Story();
  return check;
}

void DataController::ClearAllTavern() {
  Story().data_tavern.ClearAll();
  Save_Story();
}

CommandCheck DataController::UnlockClinicCure(std::size_t index) {
  const CommandCheck check = PortChecks::UnlockClinicCure(Story(), index);
  if (!check) return check;
  PayPrice(check);
  Story().data_clinic.Unlock(index);
  Save_Story();
  return check;
}

// Works out cost and time from the sailor's present condition and stores both in the slot. An
// unknown sailor leaves the slot as it was. Nothing is saved until a later command does so.
void DataController::RegisterClinicCure(std::size_t index, std::int32_t sailor_id) {
  const d_Sailor* sailor = GetSailor(sailor_id);
  if (!sailor) return;
  const DataCalculator::ClinicCure cure = DataCalculator::Calc_ClinicCureCost(*sailor);
  Story().data_clinic.Register(index, sailor_id, cure.cost, cure.time);
}

CommandCheck DataController::StartClinicCure(std::size_t index) {
  const CommandCheck check = PortChecks::StartClinicCure(Story(), index);
  if (!check) return check;
  PayPrice(check);
  d_Story& story = Story();
  d_ClinicSlot& slot = story.data_clinic.list_slot[index];
  d_Sailor& sailor = *GetSailor(slot.sailor_id);
  sailor.state = eSailorState::ClinicCure;
  if (sailor.is_on_board) story.RemoveOnBoardSailor(sailor.uid);
  slot.StartCure();
  NotifyShip();
  Save_Story();
  return check;
}

CommandCheck DataController::FinishClinicCure(std::size_t index) {
  const CommandCheck check = PortChecks::FinishClinicCure(Story(), index);
  if (!check) return check;
  d_Story& story = Story();
  const d_ClinicSlot& slot = story.data_clinic.list_slot[index];
  if (d_Sailor* sailor = GetSailor(slot.sailor_id)) {
    sailor->CureItem();
    // He is free for duty again, but nothing here puts him back on the ship he left when the cure
    // began.
    sailor->state = eSailorState::Default;
  }
  story.data_clinic.Setup(index);
  Save_Story();
  return check;
}

CommandCheck DataController::AdBoostClinic(std::size_t index) {
  const CommandCheck check = PortChecks::AdBoostClinic(Story(), index);
  if (!check) return check;
  Story().data_clinic.AdBoost(index);
  Save_Story();
  return check;
}

void DataController::ClearAllClinic() {
  Story().data_clinic.ClearAll();
  Save_Story();
}

CommandCheck DataController::UnlockShip(std::size_t index) {
  const CommandCheck check = PortChecks::UnlockShip(Story(), index);
  if (!check) return check;
  PayPrice(check);
  Story().list_ship[index].Unlock();
  Save_Story();
  return check;
}

CommandCheck DataController::UpgradeShip(std::size_t index) {
  const CommandCheck check = PortChecks::UpgradeShip(Story(), index);
  if (!check) return check;
  PayPrice(check);
  Story().list_ship[index].Upgrade();
  NotifyShip();
  Save_Story();
  return check;
}

CommandCheck DataController::AdBoostShip(std::size_t index) {
  const CommandCheck check = PortChecks::AdBoostShip(Story(), index);
  if (!check) return check;
  Story().list_ship[index].AdBoost();
  Save_Story();
  return check;
}

// Choosing a ship starts with an empty crew, so the sailors have to be put aboard anew afterwards.
CommandCheck DataController::ReadyShip(std::int32_t index) {
  const CommandCheck check = PortChecks::ReadyShip(Story(), index);
  if (!check) return check;
  d_Story& story = Story();
  // Runs while list_ship_crew still holds the sailors. Once it is cleared they could not be
  // reached through it, and a flag left at true would make a later cure start try to remove them
  // from the ship.
  for (d_Sailor* sailor : story.list_ship_crew) sailor->is_on_board = false;
  story.select_ship_index = index;
  story.list_ship_crew_id.clear();
  story.list_ship_crew.clear();
  NotifyShip();
  Save_Story();
  return check;
}

void DataController::ChangeShipName(std::size_t index, const std::string& name) {
  // at() throws std::out_of_range for an index past the list, before anything is renamed or saved.
  Story().list_ship.at(index).name = name;
  Save_Story();
}

}  // namespace tidebook
