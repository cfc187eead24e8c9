#pragma once

#include <cstdint>

#include "rules/commands/CommandCheck.h"

namespace tidebook {

class d_Story;

// Whether the pet companion's actions may run now: taking a pet along and its gift.
class PetChecks {
 public:
  // The pet at the index of the story's pets, when it is not the one along already.
  static CommandCheck EquipPet(d_Story& story, std::int32_t index);
  // A gift needs a pet along whose row the tables still hold.
  static CommandCheck CreatePetEvent(d_Story& story);
  // Priced in a rewarded advert; the facade shows it and the gift follows the reward.
  static CommandCheck RewardPetEvent(d_Story& story);
};

}  // namespace tidebook
