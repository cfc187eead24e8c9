/*
 * One check guards the choice of a pet by index, and both gift checks share PetAlong, with an
 * advert price added for the reward.
 */
#include "rules/commands/PetChecks.h"

#include "records/d_Story.h"

namespace tidebook {

namespace {

CommandCheck PetAlong(d_Story& story) {
  const d_Pet* pet = story.Cur_Pet();
  if (!pet || !pet->l_table) return CommandCheck::Refuse(CommandRefusal::NoPet);
  return CommandCheck::Allow();
}

}  // namespace

CommandCheck PetChecks::EquipPet(d_Story& story, std::int32_t index) {
  // With no pets in the list even index 0 is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= story.list_pet.size()) {
    return CommandCheck::Refuse(CommandRefusal::NoPet);
  }
  if (index == story.select_pet_index) return CommandCheck::Refuse(CommandRefusal::PetAlreadyAlong);
  return CommandCheck::Allow();
}

CommandCheck PetChecks::CreatePetEvent(d_Story& story) { return PetAlong(story); }

CommandCheck PetChecks::RewardPetEvent(d_Story& story) {
  // The refusal is passed on unchanged, so no advert is offered without a pet along.
  if (CommandCheck along = PetAlong(story); !along) return along;
  return CommandCheck::Allow(CommandPrice::Advert(eAdsDisplacement::RandomEvent));
}

}  // namespace tidebook
