// The crew: sailors on and off the ship, items and pets.
#include <algorithm>

#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "rules/commands/PetChecks.h"
#include "rules/commands/PortChecks.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Pet.h"

namespace tidebook {

namespace {

// The first carried item with the id, or none.
const d_Item* FindItem(const d_Sailor& sailor, std::int32_t id) {
  // Matches by row id, so of several equal items the first one carried is found. The pointer leads
  // into the sailor's own list and must not be used after that list changes.
  const auto found = std::find_if(sailor.list_item.begin(), sailor.list_item.end(),
                                  [id](const d_Item& item) { return item.id == id; });
  return found == sailor.list_item.end() ? nullptr : &*found;
}

// An item without its table row counts as loyalty 0, so giving it or taking it back adds 0
// experience.
std::int32_t LoyaltyOf(const d_Item& item) { return item.l_table ? item.l_table->Loyalty() : 0; }

}  // namespace

d_Sailor* DataController::GetSailor(std::int32_t uid) const { return Story().FindSailor(uid); }

eExpState DataController::AddExpSailor(std::int32_t exp, std::int32_t sailor_id) {
  d_Sailor* sailor = GetSailor(sailor_id);
  // An unknown uid is answered like a gain without effect. Nothing is saved here, on either path;
  // that is left to the caller.
  if (!sailor) return eExpState::Default;
  return sailor->AddExp(exp);
}

eExpState DataController::BuyExpBonus(std::int32_t sailor_id) {
  const CommandCheck check = PortChecks::BuyExpBonus(Story(), sailor_id);
  if (!check) return eExpState::Default;
  PayPrice(check);
  // GetSailor can return null and is not tested here, so the check above has to refuse a uid that
  // belongs to nobody.
  const eExpState result = GetSailor(sailor_id)->AddExp(PortChecks::ExpBonusAmount());
  Save_Story();
  return result;
}

CommandCheck DataController::OnBoardSailor(std::int32_t sailor_id) {
  const CommandCheck check = PortChecks::OnBoardSailor(Story(), sailor_id);
  if (!check) return check;
  Story().InsertOnBoardSailor(sailor_id);
  NotifyShip();
  Save_Story();
  return check;
}

CommandCheck DataController::LeaveShipSailor(std::int32_t sailor_id) {
  const CommandCheck check = PortChecks::LeaveShipSailor(Story(), sailor_id);
  if (!check) return check;
  Story().RemoveOnBoardSailor(sailor_id);
  NotifyShip();
  Save_Story();
  return check;
}

CommandCheck DataController::FireSailor(const d_Sailor& sailor) {
  // The record may live in the crew list that is about to shrink.
  const std::int32_t uid = sailor.uid;
  const CommandCheck check = PortChecks::FireSailor(Story(), uid);
  if (!check) return check;
  d_Story& story = Story();
  story.RemoveOnBoardSailor(uid);
  story.RemoveCrew(uid);
  // Registered but not yet started counts too: a slot naming a fired sailor could be started.
  story.data_clinic.RemoveSailor(uid);
  story.data_tavern.RemoveSailor(uid);
  // Listeners run after all four removals, so none of them can see the sailor gone from the ship
  // but still in the crew or a slot.
  NotifyShip();
  Save_Story();
  return check;
}

d_Item DataController::CreateItem(const l_ItemBuff& buff) {
  d_Item item;
  item.Initialize(buff);
  return item;
}

void DataController::RefreshVoyageBuffs() {
  d_Story& story = Story();
  d_Ship* ship = story.Cur_Ship();
  // Buffs are worked out for a voyage and its ship together, so in port, or with no ready ship, a
  // moved item changes nothing here.
  if (story.Is_Sailing() && ship) DataCalculator::Calc_SailorBuff(story.data_sail, *ship);
}

eExpState DataController::GiftItem(std::int32_t id, std::int32_t sailor_uid) {
  if (!PortChecks::GiftItem(Story(), id, sailor_uid)) return eExpState::Default;
  d_Sailor& captain = Story().data_captain;
  d_Sailor* sailor = GetSailor(sailor_uid);
  const d_Item* carried = FindItem(captain, id);
  // A copy is needed because carried points into the captain's list, which RemoveItem changes on
  // the next line; both AddItem and the loyalty lookup work from the copy.
  const d_Item item = *carried;
  captain.RemoveItem(id);
  sailor->AddItem(item);
  // Loyalty is paid as experience and taken back by RetrieveItem: an item with loyalty 5 adds 5
  // here and passes -5 to AddExp there.
  const eExpState result = sailor->AddExp(LoyaltyOf(item));
  RefreshVoyageBuffs();
  Save_Story();
  return result;
}

eExpState DataController::RetrieveItem(std::int32_t id, std::int32_t sailor_uid) {
  d_Sailor& captain = Story().data_captain;
  d_Sailor* sailor = GetSailor(sailor_uid);
  // No such sailor and no such item end the same way: Default, with nothing moved and nothing
  // saved. No PortChecks call stands before this, so the test is the only guard.
  const d_Item* carried = sailor ? FindItem(*sailor, id) : nullptr;
  if (!carried) return eExpState::Default;
  const d_Item item = *carried;
  sailor->RemoveItem(id);
  captain.AddItem(item);
  const eExpState result = sailor->AddExp(-LoyaltyOf(item));
  RefreshVoyageBuffs();
  Save_Story();
  return result;
}

CommandCheck DataController::SellItem(std::int32_t id) {
  const CommandCheck check = PortChecks::SellItem(Story(), id);
  if (!check) return check;
  d_Sailor& captain = Story().data_captain;
  // The price has to be read before RemoveItem, since FindItem looks through the list the item is
  // about to leave. The result is used without a null test, so the check must have refused an item
  // the captain lacks.
  const std::int32_t price = FindItem(captain, id)->GetCost();
  captain.RemoveItem(id);
  // OnGain does not save, so the removed item and the gold reach the story file together in the
  // save below.
  OnGain(ePayment_Type::Gold, price);
  Save_Story();
  return check;
}

CommandCheck DataController::EquipPet(std::int32_t index) {
  const CommandCheck check = PetChecks::EquipPet(Story(), index);
  if (!check) return check;
  Story().select_pet_index = index;
  Save_Story();
  return check;
}

CommandCheck DataController::CreatePetEvent() {
  d_Story& story = Story();
  const CommandCheck check = PetChecks::CreatePetEvent(story);
  if (!check) return check;
  d_Pet& pet = *story.Cur_Pet();
  if (story.Is_Sailing()) {
    pet.RandomEvent();
  } else {
    // In port the gift is fixed to gold; the random pick is made at sea only, where food, morale
    // and ship repair can matter.
    pet.event_type = ePetEvent::Gold;
  }
  Save_Story();
  return check;
}

CommandCheck DataController::RewardPetEvent() {
  d_Story& story = Story();
  const CommandCheck check = PetChecks::RewardPetEvent(story);
  if (!check) return check;
  const d_Pet& pet = *story.Cur_Pet();
  {
    const l_Pet& row = *pet.l_table;
    switch (pet.event_type) {
      case ePetEvent::Gold:
        // At sea the gold goes to the voyage's own purse, in port to the ordinary one. The amount
        // is the same row value in both cases.
        OnGain(story.Is_Sailing() ? ePayment_Type::Gold_Sail : ePayment_Type::Gold, row.Gold());
        break;
      case ePetEvent::Food:
        OnGain(ePayment_Type::Food, row.Food());
        break;
      case ePetEvent::Morale:
        // The voyage's crew list is only current while a voyage is on; in port nobody sails.
        if (!story.data_sail.is_sailing) break;
        for (d_Sailor* sailor : story.data_sail.list_sailor) {
          // Crew members who are not free get no morale; the others gain the row's value as a
          // percentage.
          if (sailor->Is_Freedom()) sailor->AddMorale_Percent(row.Morale());
        }
        break;
      case ePetEvent::Ship:
        // Without a ready ship this gift does nothing, yet the notice and the save below still
        // follow, because each break leaves the switch and not the method.
        if (d_Ship* ship = story.Cur_Ship()) ship->AddDurability_Per(row.ShipHp());
        break;
    }
  }
  on_update_event_state.Notify();
  Save_Story();
  return check;
}

}  // namespace tidebook
