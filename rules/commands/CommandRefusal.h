#pragma once

#include "tables/e_Language.h"

namespace tidebook {

// Why the rules turned a player's action down; each reason is a text of the "Refusal" family of
// l_Language (the k-th text for the value k), with its numbers as placeholders.
enum class CommandRefusal {
  NotEnoughGold = 1,     // {0}: the price
  NotEnoughFood = 2,     // {0}: the price
  NoAdvert = 3,
  EmptyBerths = 4,       // {0}: berths left empty
  SailorAtSea = 5,
  SailorInPort = 6,      // busy in a cure
  ShipFull = 7,
  CrewFull = 8,          // {0}: crew, {1}: most the captain can lead
  NobodyWaiting = 9,
  SlotLocked = 10,
  SlotAtWork = 11,
  NoSailorChosen = 12,
  NotFinished = 13,
  ShipLocked = 14,
  ShipUnderRepair = 15,
  ShipAtMaxLevel = 16,
  VoyageUnderWay = 17,
  NoVoyage = 18,
  CaptainStays = 19,
  ItemNotCarried = 20,
  SeaClosed = 21,
  RationsAtMost = 22,
  RationsAtNone = 23,
  NoShipReady = 24,
  NotNow = 25,
  SkillNotCharged = 26,
  CardTurned = 27,
  ConditionUnmet = 28,   // {0}: what is missing
  NothingToCure = 29,
  SailorGone = 30,
  NoStorySlotLeft = 31,
  NoSailorAboard = 32,
  NoRationWarning = 33,  // {0}: present sailors without a ration
  SaveDiskFull = 34,
  SaveReadOnly = 35,
  SaveFailed = 36,
  ActionFailed = 37,
  AlreadyReady = 38,
  ShipSunk = 39,
  NothingToSell = 40,
  NoPet = 41,
  PetAlreadyAlong = 42,
  StoryEmpty = 43,
};

e_Language RefusalText(CommandRefusal refusal);

}  // namespace tidebook
