/*
 * Decides whether voyage actions may run and attaches food prices where they apply. Most actions
 * at sea first pass VoyageRunning, then add their own conditions, while StartSail demands the
 * opposite: no voyage at all. NightFood supplies the total used both for ration changes and for
 * the price of the night.
 */
#include "rules/commands/VoyageChecks.h"

#include <algorithm>

#include "records/d_Story.h"

namespace tidebook {

namespace {

// A finished voyage can still have is_sailing set, so both flags are needed: until it is cleared,
// actions at sea and a new departure are both refused.
bool Running(const d_Story& story) { return story.data_sail.is_sailing && !story.data_sail.is_finish; }

CommandCheck VoyageRunning(const d_Story& story) {
  if (!Running(story)) return CommandCheck::Refuse(CommandRefusal::NoVoyage);
  return CommandCheck::Allow();
}

}  // namespace

CommandCheck VoyageChecks::StartSail(d_Story& story) {
  if (story.data_sail.is_sailing) return CommandCheck::Refuse(CommandRefusal::VoyageUnderWay);
  const d_Ship* ship = story.Cur_Ship();
  if (!ship) return CommandCheck::Refuse(CommandRefusal::NoShipReady);
  if (!story.data_captain.Is_Freedom()) return CommandCheck::Refuse(CommandRefusal::SailorInPort);
  // During the tutorial one sailor aboard is enough, but an empty ship is still refused.
  const bool tutorial_crew = !story.tutorial_finished && !story.list_ship_crew.empty();
  if (!story.Is_FullShip() && !tutorial_crew) {
    // One berth of the ship's crew is the captain's.
    const std::int64_t berths = std::max(0, ship->GetStat(e_EffectType::Crew) - 1);
    // With a Crew stat of 5 there are 4 berths for sailors; with 1 aboard, the refusal reports 3
    // empty.
    const std::int64_t empty = berths - static_cast<std::int64_t>(story.list_ship_crew.size());
    // At least 1 is reported, so the message never speaks of zero or fewer empty berths.
    return CommandCheck::Refuse(CommandRefusal::EmptyBerths, {std::max<std::int64_t>(1, empty)});
  }
  return CommandCheck::Allow();
}

CommandCheck VoyageChecks::ChangeFoodConsume(d_Story& story, std::int32_t uid, bool increase) {
  if (CommandCheck running = VoyageRunning(story); !running) return running;
  d_Sail& voyage = story.data_sail;
  const std::int32_t index = voyage.Get_SailorIndex(uid);
  // A negative index means the sailor is not on this voyage, and it must be caught before the list
  // is read.
  if (index < 0) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  const d_Sailor& sailor = *voyage.list_sailor[static_cast<std::size_t>(index)];
  if (!sailor.Is_Freedom()) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  const std::int64_t total = NightFood(voyage);
  // Cutting rations skips the food test, so a captain short of food can still do it.
  if (!increase) {
    if (sailor.food_consume == eFoodState::None) return CommandCheck::Refuse(CommandRefusal::RationsAtNone);
    return CommandCheck::Allow({ePayment_Type::Food, 0, eAdsDisplacement::End});
  }
  if (sailor.food_consume == eFoodState::Double) return CommandCheck::Refuse(CommandRefusal::RationsAtMost);
  // Swaps this sailor's share in the total for his next one: a total of 10 with a step from 1 to 2
  // needs 11, so 10 food is refused.
  const std::int64_t needed = total + sailor.GetNextFoodConsumeCount() - sailor.GetFoodConsumeCount();
  if (story.data_wallet.food < needed) return CommandCheck::Refuse(CommandRefusal::NotEnoughFood, {needed});
  // The food is only promised: the night takes it.
  return CommandCheck::Allow({ePayment_Type::Food, 0, eAdsDisplacement::End});
}

CommandCheck VoyageChecks::ReturnShip(d_Story& story) {
  if (CommandCheck running = VoyageRunning(story); !running) return running;
  // Turning home works once per voyage, whereas giving up stays possible on the way back.
  if (story.data_sail.is_returning) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

CommandCheck VoyageChecks::GiveUpSail(d_Story& story) { return VoyageRunning(story); }

CommandCheck VoyageChecks::NextSailDay(d_Story& story) {
  if (CommandCheck running = VoyageRunning(story); !running) return running;
  if (!story.Cur_Ship() || !story.data_sail.l_table) return CommandCheck::Refuse(CommandRefusal::NoShipReady);
  // The price is reported without being held against the wallet, so short stores do not refuse the
  // night here.
  return CommandCheck::Allow({ePayment_Type::Food, NightFood(story.data_sail), eAdsDisplacement::End});
}

CommandCheck VoyageChecks::SeeVoyageEnd(d_Story& story, eVoyageEndSeen part) {
  if (story.Has_Seen(part)) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

std::int32_t VoyageChecks::NightFood(const d_Sail& voyage) { return voyage.Get_TotalFoodConsumeCount(); }

std::int32_t VoyageChecks::SailorsWithoutRation(const d_Sail& voyage) {
  // Sailors who are not free are left out, since they would not count as going hungry by choice of
  // ration.
  return static_cast<std::int32_t>(std::count_if(voyage.list_sailor.begin(), voyage.list_sailor.end(), [](const d_Sailor* sailor) {
    return sailor->Is_Freedom() && sailor->food_consume == eFoodState::None;
  }));
}

}  // namespace tidebook
