#pragma once

#include <cstdint>

#include "records/eVoyageEndSeen.h"
#include "rules/commands/CommandCheck.h"

namespace tidebook {

class d_Sail;
class d_Story;

// Whether each action of the voyage may run now: setting sail, rations, turning home, giving up
// and the night, with the food the night will really take.
class VoyageChecks {
 public:
  // The ready ship may leave port: manned to every berth (the tutorial's single hand is enough)
  // and with its captain free.
  static CommandCheck StartSail(d_Story& story);
  // Price in food: what the crew's rations would cost after the change.
  static CommandCheck ChangeFoodConsume(d_Story& story, std::int32_t uid, bool increase);
  static CommandCheck ReturnShip(d_Story& story);
  static CommandCheck GiveUpSail(d_Story& story);
  static CommandCheck NextSailDay(d_Story& story);
  // The summary is read in its order, each part once.
  static CommandCheck SeeVoyageEnd(d_Story& story, eVoyageEndSeen part);

  // What the night takes from the ship's food: the rations of the sailors still aboard.
  static std::int32_t NightFood(const d_Sail& voyage);
  // Sailors aboard and able who eat nothing tonight: the day's end button warns of them.
  static std::int32_t SailorsWithoutRation(const d_Sail& voyage);
};

}  // namespace tidebook
