#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/commands/CommandCheck.h"

namespace tidebook {

class d_Story;

// Whether each action of the port may run now and what it costs: the tavern, the clinic, the
// shipyard, the crew, the captain's items and the story slots. The screens enable their buttons
// from these answers and the operations refuse whatever these refuse.
class PortChecks {
 public:
  // Tavern (index = slot index).
  static CommandCheck StartRecruited(d_Story& story, std::size_t index);
  static CommandCheck AcceptRecruited(d_Story& story, std::size_t index);
  static CommandCheck UnlockMoraleCure(d_Story& story, std::size_t index);
  static CommandCheck StartMoraleCure(d_Story& story, std::size_t index);
  static CommandCheck FinishTavernSlot(d_Story& story, std::size_t index);
  static CommandCheck AdBoost_Tavern(d_Story& story, std::size_t index);

  // Clinic.
  static CommandCheck UnlockClinicCure(d_Story& story, std::size_t index);
  static CommandCheck StartClinicCure(d_Story& story, std::size_t index);
  static CommandCheck FinishClinicCure(d_Story& story, std::size_t index);
  static CommandCheck AdBoostClinic(d_Story& story, std::size_t index);

  // Shipyard (index into list_ship).
  static CommandCheck UnlockShip(d_Story& story, std::size_t index);
  static CommandCheck UpgradeShip(d_Story& story, std::size_t index);
  static CommandCheck AdBoostShip(d_Story& story, std::size_t index);
  static CommandCheck ReadyShip(d_Story& story, std::int32_t index);

  // Crew (uid; -1 is the captain).
  static CommandCheck OnBoardSailor(d_Story& story, std::int32_t uid);
  static CommandCheck LeaveShipSailor(d_Story& story, std::int32_t uid);
  static CommandCheck FireSailor(d_Story& story, std::int32_t uid);
  // The captain hands an item he carries to a sailor of his crew.
  static CommandCheck GiftItem(d_Story& story, std::int32_t item_id, std::int32_t uid);
  static CommandCheck SellItem(d_Story& story, std::int32_t item_id);
  // Gold turned into a sailor's experience, one unit of the tuning at a time.
  static CommandCheck BuyExpBonus(d_Story& story, std::int32_t uid);
  // The experience one bonus unit gives.
  static std::int32_t ExpBonusAmount();
};

}  // namespace tidebook
