/*
 * Decides whether port actions may run and attaches their price. The public methods look up the
 * slot, ship or sailor, then pass it through shared helpers for readiness, unlocking, finishing,
 * boosting and a sailor's freedom; the first refusal met is the answer. Where gold is due, PayGold
 * comes last, so an action blocked for another reason says so before the purse is mentioned. No
 * gold is taken here: the price only travels with the answer.
 */
#include "rules/commands/PortChecks.h"

#include <algorithm>

#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "tables/l_Port.h"
#include "services/utility/GameMath.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// Gives a pointer into the story's own vector, or null when the index is out of range, so callers
// must test it. It is good only until the vector grows or is replaced.
template <typename Slot>
Slot* SlotAt(std::vector<Slot>& slots, std::size_t index) {
  return index < slots.size() ? &slots[index] : nullptr;
}

bool Carries(const d_Sailor& sailor, std::int32_t item_id) {
  return std::any_of(sailor.list_item.begin(), sailor.list_item.end(),
                     [item_id](const d_Item& item) { return item.id == item_id; });
}

// A gold price the wallet must cover.
CommandCheck PayGold(const d_Story& story, std::int32_t cost) {
  // A negative price is refused before the wallet is asked, so it can never pass as affordable. A
  // price of zero goes on like any other.
  if (cost < 0) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // The refusal takes the price along, so the caller can still tell how much gold was wanted.
  if (!story.data_wallet.Is_Enough(ePayment_Type::Gold, cost)) return CommandCheck::RefuseToPay(CommandPrice::Gold(cost));
  return CommandCheck::Allow(CommandPrice::Gold(cost));
}

// A sailor who can leave what he does in port for a cure or the ship.
CommandCheck SailorFree(const d_Story& story, const d_Sailor* sailor) {
  // A missing sailor and one in state None get the same refusal. This test must stay first,
  // because the lines below dereference the pointer.
  if (!sailor || sailor->state == eSailorState::None) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  if (story.Is_Sailing()) return CommandCheck::Refuse(CommandRefusal::VoyageUnderWay);
  // The two cures are picked out ahead of Is_Freedom so the player hears that the sailor is busy
  // in port, not that he is gone.
  if (sailor->state == eSailorState::ClinicCure || sailor->state == eSailorState::MoraleCure) {
    return CommandCheck::Refuse(CommandRefusal::SailorInPort);
  }
  if (!sailor->Is_Freedom()) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  return CommandCheck::Allow();
}

// A slot whose timer is to start: unlocked, idle and, when it needs one, with its sailor.
template <typename Slot>
CommandCheck SlotReady(const d_Story& story, Slot& slot, bool needs_sailor) {
  // The order sets which reason is shown: a locked slot during a voyage answers VoyageUnderWay,
  // and SlotLocked only once the ship is home.
  if (story.Is_Sailing()) return CommandCheck::Refuse(CommandRefusal::VoyageUnderWay);
  if (slot.is_lock) return CommandCheck::Refuse(CommandRefusal::SlotLocked);
  if (slot.is_starting) return CommandCheck::Refuse(CommandRefusal::SlotAtWork);
  // Callers that need a sailor rely on this before they look him up by the slot's sailor_id.
  if (needs_sailor && !slot.Is_Registered()) return CommandCheck::Refuse(CommandRefusal::NoSailorChosen);
  return CommandCheck::Allow();
}

// The table row is tested for null because the unlock price is read from it. A slot already open
// is refused, so it cannot be paid for twice.
template <typename Slot>
CommandCheck SlotUnlock(const d_Story& story, Slot* slot) {
  if (!slot || !slot->l_table) return CommandCheck::Refuse(CommandRefusal::NotNow);
  if (!slot->is_lock) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return PayGold(story, slot->l_table->UnlockCost());
}

// An idle slot answers NotNow, while one still counting down answers NotFinished, which lets a
// screen tell the two apart.
template <typename Slot>
CommandCheck SlotFinished(Slot* slot) {
  if (!slot || !slot->is_starting) return CommandCheck::Refuse(CommandRefusal::NotNow);
  if (!slot->GetFinish()) return CommandCheck::Refuse(CommandRefusal::NotFinished);
  return CommandCheck::Allow();
}

// The counterpart of SlotFinished: for a running slot, GetFinish decides whether it may be
// collected or boosted, so the two are not offered together. An advert is the only price.
template <typename Slot>
CommandCheck SlotBoost(Slot* slot, eAdsDisplacement placement) {
  if (!slot || !slot->is_starting) return CommandCheck::Refuse(CommandRefusal::NotNow);
  if (slot->GetFinish()) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow(CommandPrice::Advert(placement));
}

d_Ship* ShipAt(d_Story& story, std::size_t index) { return SlotAt(story.list_ship, index); }

}  // namespace

// ---- tavern ----

CommandCheck PortChecks::StartRecruited(d_Story& story, std::size_t index) {
  d_TavernSlot* slot = SlotAt(story.data_tavern.list_slot, index);
  // The tavern list mixes slot types, so an index that points at a cure slot is refused here.
  if (!slot || !slot->l_table || slot->Type() != e_SlotType::Recruit) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // Recruiting takes no sailor from the crew, hence false; the cures pass true.
  if (CommandCheck ready = SlotReady(story, *slot, false); !ready) return ready;
  // A full crew may still recruit: the captain can let a hand go before taking the new one.
  if (story.data_recruited.state != eSailorState::None) return CommandCheck::Refuse(CommandRefusal::SlotAtWork);
  // The price is worked out per slot and story instead of being read straight from the row, as a
  // morale cure's is.
  return PayGold(story, DataCalculator::Calc_RecruitCost(story, *slot));
}

CommandCheck PortChecks::AcceptRecruited(d_Story& story, std::size_t index) {
  if (!SlotAt(story.data_tavern.list_slot, index)) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // The newcomer waits in the story's single data_recruited record, not in the slot, which is why
  // StartRecruited refuses while that record is filled.
  if (story.data_recruited.state == eSailorState::None) return CommandCheck::Refuse(CommandRefusal::NobodyWaiting);
  // The refusal carries the crew size and the captain's limit, for example 8 and 8, so the message
  // can show both.
  if (story.Is_FullCrew()) {
    return CommandCheck::Refuse(CommandRefusal::CrewFull, {static_cast<std::int64_t>(story.list_crew.size()),
                                                           story.data_captain.MaxCrew()});
  }
  return CommandCheck::Allow();
}

CommandCheck PortChecks::UnlockMoraleCure(d_Story& story, std::size_t index) {
  return SlotUnlock(story, SlotAt(story.data_tavern.list_slot, index));
}

CommandCheck PortChecks::StartMoraleCure(d_Story& story, std::size_t index) {
  d_TavernSlot* slot = SlotAt(story.data_tavern.list_slot, index);
  if (!slot || !slot->l_table || slot->Type() != e_SlotType::MoraleCure) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // Must run before the lookup below: it makes sure a sailor is registered in the slot.
  if (CommandCheck ready = SlotReady(story, *slot, true); !ready) return ready;
  if (CommandCheck free = SailorFree(story, story.FindSailor(slot->sailor_id)); !free) return free;
  return PayGold(story, slot->l_table->Cost());
}

CommandCheck PortChecks::FinishTavernSlot(d_Story& story, std::size_t index) {
  return SlotFinished(SlotAt(story.data_tavern.list_slot, index));
}

CommandCheck PortChecks::AdBoost_Tavern(d_Story& story, std::size_t index) {
  d_TavernSlot* slot = SlotAt(story.data_tavern.list_slot, index);
  // A null slot counts as not recruiting and picks MorlaeBoost, which has no effect because
  // SlotBoost refuses null before it uses the placement.
  const bool recruit = slot && slot->Type() == e_SlotType::Recruit;
  return SlotBoost(slot, recruit ? eAdsDisplacement::SailorRecruitBoost : eAdsDisplacement::MorlaeBoost);
}

// ---- clinic ----

CommandCheck PortChecks::UnlockClinicCure(d_Story& story, std::size_t index) {
  return SlotUnlock(story, SlotAt(story.data_clinic.list_slot, index));
}

CommandCheck PortChecks::StartClinicCure(d_Story& story, std::size_t index) {
  d_ClinicSlot* slot = SlotAt(story.data_clinic.list_slot, index);
  if (!slot || !slot->l_table) return CommandCheck::Refuse(CommandRefusal::NotNow);
  if (CommandCheck ready = SlotReady(story, *slot, true); !ready) return ready;
  const d_Sailor* sailor = story.FindSailor(slot->sailor_id);
  if (CommandCheck free = SailorFree(story, sailor); !free) return free;
  // The clinic charges the start_cost held by the slot itself, where the tavern charges its row's
  // Cost, so that field must be set before this check is asked.
  return PayGold(story, slot->start_cost);
}

CommandCheck PortChecks::FinishClinicCure(d_Story& story, std::size_t index) {
  return SlotFinished(SlotAt(story.data_clinic.list_slot, index));
}

CommandCheck PortChecks::AdBoostClinic(d_Story& story, std::size_t index) {
  return SlotBoost(SlotAt(story.data_clinic.list_slot, index), eAdsDisplacement::SailorCureBoost);
}

// ---- shipyard ----

CommandCheck PortChecks::UnlockShip(d_Story& story, std::size_t index) {
  const d_Ship* ship = ShipAt(story, index);
  // The row is needed for the price, and a ship already unlocked is refused so it is not bought
  // again.
  if (!ship || !ship->l_cur_table || !ship->is_lock) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return PayGold(story, ship->l_cur_table->NeedCost());
}

CommandCheck PortChecks::UpgradeShip(d_Story& story, std::size_t index) {
  d_Ship* ship = ShipAt(story, index);
  if (!ship) return CommandCheck::Refuse(CommandRefusal::NotNow);
  if (ship->is_lock) return CommandCheck::Refuse(CommandRefusal::ShipLocked);
  // Only the ship at sea is barred; the others may be upgraded during a voyage. A negative
  // select_ship_index becomes a huge value in the cast and matches no ship.
  if (story.Is_Sailing() && index == static_cast<std::size_t>(story.select_ship_index)) {
    return CommandCheck::Refuse(CommandRefusal::VoyageUnderWay);
  }
  // Repair is tested ahead of the level, so a ship at its top level that is still under repair
  // answers ShipUnderRepair.
  if (ship->Is_Repaired()) return CommandCheck::Refuse(CommandRefusal::ShipUnderRepair);
  if (ship->Is_MaxLevel()) return CommandCheck::Refuse(CommandRefusal::ShipAtMaxLevel);
  return PayGold(story, ship->Upgrade_Cost());
}

CommandCheck PortChecks::AdBoostShip(d_Story& story, std::size_t index) {
  d_Ship* ship = ShipAt(story, index);
  // The advert applies only while the ship is under repair, the very state in which UpgradeShip
  // refuses.
  if (!ship || ship->is_lock || !ship->Is_Repaired()) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow(CommandPrice::Advert(eAdsDisplacement::ShipReadyBoost));
}

CommandCheck PortChecks::ReadyShip(d_Story& story, std::int32_t index) {
  // The index is signed here because it is compared with select_ship_index, so negatives are
  // turned away before the cast.
  if (index < 0) return CommandCheck::Refuse(CommandRefusal::NotNow);
  const d_Ship* ship = ShipAt(story, static_cast<std::size_t>(index));
  if (!ship) return CommandCheck::Refuse(CommandRefusal::NotNow);
  if (ship->is_lock) return CommandCheck::Refuse(CommandRefusal::ShipLocked);
  if (story.data_sail.is_sailing) return CommandCheck::Refuse(CommandRefusal::VoyageUnderWay);
  if (index == story.select_ship_index) return CommandCheck::Refuse(CommandRefusal::AlreadyReady);
  return CommandCheck::Allow();
}

// ---- crew ----

CommandCheck PortChecks::OnBoardSailor(d_Story& story, std::int32_t uid) {
  // Tested before the lookup, so the captain gets his own refusal whatever FindSailor would return
  // for -1.
  if (uid == -1) return CommandCheck::Refuse(CommandRefusal::CaptainStays);
  const d_Sailor* sailor = story.FindSailor(uid);
  // Also covers a null sailor, which lets the next line read his fields.
  if (CommandCheck free = SailorFree(story, sailor); !free) return free;
  if (sailor->is_on_board) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // Without a ready ship the answer is NoShipReady, not ShipFull, so this comes before the berth
  // test.
  if (!story.Cur_Ship()) return CommandCheck::Refuse(CommandRefusal::NoShipReady);
  if (story.Is_FullShip()) return CommandCheck::Refuse(CommandRefusal::ShipFull);
  return CommandCheck::Allow();
}

// SailorFree is not used here: going ashore asks nothing about the sailor's state, only that he is
// aboard and no voyage is on.
CommandCheck PortChecks::LeaveShipSailor(d_Story& story, std::int32_t uid) {
  if (uid == -1) return CommandCheck::Refuse(CommandRefusal::CaptainStays);
  const d_Sailor* sailor = story.FindSailor(uid);
  if (!sailor) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  if (story.data_sail.is_sailing) return CommandCheck::Refuse(CommandRefusal::SailorAtSea);
  if (!sailor->is_on_board) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

// Whether he is aboard does not matter in port; a sailor on the ready ship can be let go without
// leaving it first.
CommandCheck PortChecks::FireSailor(d_Story& story, std::int32_t uid) {
  if (uid == -1) return CommandCheck::Refuse(CommandRefusal::CaptainStays);
  if (!story.FindSailor(uid)) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  if (story.data_sail.is_sailing) return CommandCheck::Refuse(CommandRefusal::SailorAtSea);
  return CommandCheck::Allow();
}

CommandCheck PortChecks::GiftItem(d_Story& story, std::int32_t item_id, std::int32_t uid) {
  if (uid == -1) return CommandCheck::Refuse(CommandRefusal::CaptainStays);
  const d_Sailor* sailor = story.FindSailor(uid);
  // Wider than SailorFree: sailors in either cure may receive gifts, and no voyage test is made,
  // so a gift can pass at sea too.
  if (!sailor || !(sailor->Is_Freedom() || sailor->state == eSailorState::ClinicCure ||
                   sailor->state == eSailorState::MoraleCure)) {
    return CommandCheck::Refuse(CommandRefusal::SailorGone);
  }
  if (!Carries(story.data_captain, item_id)) return CommandCheck::Refuse(CommandRefusal::ItemNotCarried);
  return CommandCheck::Allow();
}

CommandCheck PortChecks::SellItem(d_Story& story, std::int32_t item_id) {
  if (!Carries(story.data_captain, item_id)) return CommandCheck::Refuse(CommandRefusal::ItemNotCarried);
  return CommandCheck::Allow();
}

CommandCheck PortChecks::BuyExpBonus(d_Story& story, std::int32_t uid) {
  const d_Sailor* sailor = story.FindSailor(uid);
  // Only the missing and the dead are excluded, so a sailor in a cure may still gain experience.
  if (!sailor || sailor->state == eSailorState::Missing || sailor->state == eSailorState::Death) {
    return CommandCheck::Refuse(CommandRefusal::SailorGone);
  }
  if (sailor->Is_MaxLevel()) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // The tuning's unit is the gold price itself, and ExpBonusAmount turns the same unit into
  // experience; changing it moves both.
  return PayGold(story, l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::ExpBonusUnit));
}

// Takes a percentage of the gold unit and rounds down: a unit of 50 at 25 percent gives 12.5, so
// 12 experience.
std::int32_t PortChecks::ExpBonusAmount() {
  const auto unit = static_cast<float>(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::ExpBonusUnit));
  const auto percent = static_cast<float>(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::ExpBonusPer));
  return GameMath::FloorToInt(unit * percent * 0.01f);
}

}  // namespace tidebook
