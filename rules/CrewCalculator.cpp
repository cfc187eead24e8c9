/*
 * Computes crew, ship and port figures from the records and the tuning tables. The methods are
 * static and share no state: some return a number, while others write into the sailors, ship or
 * log they are given. The two buff methods first collect what each free sailor gives, then hand it
 * out. The dialogue choice filters a class's lines through check_condition and get_value, then
 * makes a weighted draw among those left.
 */
#include "rules/CrewCalculator.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "records/SailorStats.h"
#include "records/d_Sail.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "records/d_Story.h"
#include "records/d_TavernSlot.h"
#include "services/utility/GameMath.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Dialogue.h"
#include "tables/l_EventChoice.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Port.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// Returns the table's whole number as it stands; callers scale percentages by 0.01 themselves.
float Tuning(e_SystemVariable key) { return static_cast<float>(l_SystemVariable::GetData<std::int32_t>(key)); }

// Clamps before narrowing, because a plain cast of 3,000,000,000 would come out negative.
std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Sailors who will sail again: everyone not lost at sea, those in a cure included.
int HandsAshore(const d_Story& story) {
  return static_cast<int>(std::count_if(story.list_crew.begin(), story.list_crew.end(), [](const d_Sailor& sailor) {
    return sailor.state != eSailorState::Missing && sailor.state != eSailorState::Death;
  }));
}

bool CanManAShip(const d_Story& story) {
  const int hands = HandsAshore(story);
  return std::any_of(story.list_ship.begin(), story.list_ship.end(), [hands](const d_Ship& ship) {
    // A ship whose Crew is 5 can sail with 4 hands. Locked ships do not count.
    return !ship.is_lock && ship.GetStat(e_EffectType::Crew) - 1 <= hands;
  });
}

bool FitsSpeaker(const l_Dialogue& row, const d_Sailor& sailor) {
  // A row with a non-zero DialogueCap is for captains and a row with 0 for the rest of the crew;
  // no row serves both.
  return (row.DialogueCap() != 0) == sailor.Is_Captain();
}

// What each sailor of the voyage passes on, by crew index. A receiver's buffs change only its
// dic_buff or dic_buff_revolt, never a giver's dic_stat, so they can be found before any is added.
std::vector<d_Sailor::BuffList> BuffsGiven(const d_Sail& voyage) {
  std::vector<d_Sailor::BuffList> given(voyage.list_sailor.size());
  for (std::size_t i = 0; i < given.size(); ++i) {
    // A sailor who is not free keeps an empty entry, so the indexes still match list_sailor.
    if (voyage.list_sailor[i]->Is_Freedom()) d_Sailor::LinkedBuffs(voyage.list_sailor[i]->dic_stat, given[i]);
  }
  return given;
}

}  // namespace

CrewCalculator::StatDictionary CrewCalculator::Calc_FinalStat(const StatDictionary& base,
                                                              const std::vector<d_Item>& items,
                                                              const std::vector<d_Item>& conditions) {
  return SailorStats::FinalStat(base, items, conditions);
}

void CrewCalculator::Calc_SailorBuff(d_Sail& voyage, d_Ship& ship) {
  const std::vector<d_Sailor::BuffList> given = BuffsGiven(voyage);
  for (d_Sailor* receiver : voyage.list_sailor) {
    if (!receiver->Is_Freedom()) continue;
    // Clearing first makes the call repeatable: running it twice does not stack the buffs.
    receiver->dic_buff.clear();
    for (std::size_t i = 0; i < given.size(); ++i) {
      const d_Sailor* giver = voyage.list_sailor[i];
      // With free sailors A, B and C, A receives what B and C give but nothing of its own.
      if (giver != receiver && giver->Is_Freedom()) receiver->AddBuff(given[i]);
    }
  }
  // Runs after the loop so that the crew's sum is taken with the new buffs in place.
  ship.AddMaxDurability(voyage.Get_SailorSumStat(e_EffectType::Ship_HP));
}

// Writes to dic_buff_revolt and leaves dic_buff alone, so the ordinary buffs outlast the duel. The
// hull is not resized here.
void CrewCalculator::Calc_SailorBuff_Revolt(d_Sail& voyage) {
  // If this is null, it matches no sailor and nobody is left out.
  const d_Sailor* rebel = voyage.rebellion_sailor();
  const std::vector<d_Sailor::BuffList> given = BuffsGiven(voyage);
  for (d_Sailor* receiver : voyage.list_sailor) {
    if (receiver == rebel || !receiver->Is_Freedom()) continue;
    receiver->dic_buff_revolt.clear();
    for (std::size_t i = 0; i < given.size(); ++i) {
      const d_Sailor* giver = voyage.list_sailor[i];
      if (giver != receiver && giver != rebel && giver->Is_Freedom()) receiver->AddBuff_Revolt(given[i]);
    }
  }
}

std::int32_t CrewCalculator::Calc_RevoltSailor(const l_EventChoice& choice, const std::vector<d_Sailor*>& crew) {
  const std::int32_t direction = choice.ChoiceTypeValue();
  std::int32_t chosen = -1;
  std::int32_t chosen_value = 0;
  for (std::size_t index = 0; index < crew.size(); ++index) {
    if (crew[index]->Is_Captain()) continue;
    const std::int32_t value = crew[index]->GetFureStat(choice.ChoiceTypeStat1());
    const bool better = (direction > 0 && value > chosen_value) || (direction < 0 && value < chosen_value);
    // The first sailor who is not the captain is taken whatever the value, so the starting 0 never
    // competes. For a positive direction and values 4, 7, 7 at indexes 1 to 3, the result is 2,
    // because an equal value is not better.
    if (chosen < 0 || better) {
      chosen = static_cast<std::int32_t>(index);
      chosen_value = value;
    }
  }
  return chosen;
}

std::int32_t CrewCalculator::Calc_SailSpeed(const d_Sail& voyage, const d_Ship& ship) {
  const float sailing = static_cast<float>(voyage.Get_SailorSumStat(e_EffectType::Sailing));
  // The die is rolled on each call, so the same crew and ship can give different distances. Call
  // this once per day and keep the result.
  const float die = static_cast<float>(GameUtility::RandomDice());
  // With a base ratio of 50, sailing 16, a die of 4, a contribution ratio of 80 and ship speed
  // 101, the speed is (0.5 + 0.25) * 101 = 75.75.
  float speed = (Tuning(e_SystemVariable::BaseSpeedRatio) * 0.01f +
                 (sailing + die) / Tuning(e_SystemVariable::SailingSkillContributeRatio)) *
                static_cast<float>(ship.GetStat(e_EffectType::Speed));
  if (voyage.is_returning) speed = Tuning(e_SystemVariable::ReturningSpeedRatio) * 0.01f * speed;
  const std::int32_t distance = GameMath::FloorToInt(voyage.data_weather.Get_ConstantSpeed() * speed);
  // The sign is applied after rounding down, so 75.75 becomes 75 outward and -75 homeward, not
  // -76. Negating in 64 bits keeps the lowest 32-bit value from overflowing.
  return voyage.is_returning ? Saturate(-static_cast<std::int64_t>(distance)) : distance;
}

std::int32_t CrewCalculator::Calc_RepairShip(const d_Ship& ship) {
  // Without a level row the repair takes no time.
  const float need_time = ship.l_cur_table ? static_cast<float>(ship.l_cur_table->NeedTime()) : 0.0f;
  // A hull of no size reads as wrecked rather than dividing by zero.
  const float damage = 1.0f - ship.GetDurabilityProgress();
  // With a ratio of 100, a half-damaged hull and a row time of 60, this gives (0.5 + 1) * 60 = 90
  // seconds. An undamaged hull still takes the full 60.
  return GameMath::FloorToInt((Tuning(e_SystemVariable::RepairTimeRatio) * 0.01f * damage + 1.0f) * need_time);
}

void CrewCalculator::Calc_MoraleCure(d_Sailor& sailor, const d_TavernSlot& slot) {
  const std::int32_t max_morale = sailor.GetFinalStat(e_EffectType::Morale);
  const std::int64_t morale = static_cast<std::int64_t>(sailor.cur_morale) + slot.GetCureMorale(max_morale);
  // The upper bound is raised to at least 0 because std::clamp needs its low bound not to exceed
  // its high one. Morale 30 plus a share of 40 under a maximum of 60 ends at 60.
  sailor.cur_morale = static_cast<std::int32_t>(std::clamp<std::int64_t>(morale, 0, std::max(max_morale, 0)));
  sailor.state = eSailorState::Default;
}

CrewCalculator::ClinicCure CrewCalculator::Calc_ClinicCureCost(const d_Sailor& sailor) {
  std::int64_t cost = 0;
  std::int64_t time = 0;
  std::set<std::int32_t> met;
  for (const d_Item& condition : sailor.list_debuff_curable) {
    // insert reports false for an id already met, so conditions 5, 5 and 8 priced 100, 100 and 50
    // cost 150. A condition without a table row adds nothing.
    if (!condition.l_table || !met.insert(condition.id).second) continue;
    cost += condition.l_table->ClinicCureCost();
    // A negative time counts as 0, so it cannot shorten the cure of the other conditions.
    time += std::max(condition.l_table->ClinicCureTime(), 0);
  }
  return ClinicCure{Saturate(cost), Saturate(time)};
}

std::int32_t CrewCalculator::Calc_RecruitCost(const d_Story& story, const d_TavernSlot& slot) {
  // The tutorial price is returned without a look at the purse. The same flag selects the tutorial
  // length in d_Tavern::StartRecruited.
  if (story.data_tavern.first_recruited) {
    return l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::TutorialFirstSailorCost);
  }
  const std::int32_t cost = slot.l_table ? slot.l_table->Cost() : 0;
  const std::int32_t purse = std::max(0, story.data_wallet.gold);
  // With a price of 300 and a purse of 120, the answer is 300 if some unlocked ship can be manned
  // and 120 if none can. An empty or negative purse makes the recruit free in the second case.
  if (purse >= cost || CanManAShip(story)) return cost;
  return purse;
}

void CrewCalculator::Calc_ReturnMissingSailor(const std::vector<d_Sailor*>& missing, std::vector<d_Log>& log) {
  for (d_Sailor* sailor : missing) {
    // A level 3 sailor returns on rolls 0 to 29, and from level 10 up the return is certain. The
    // product is 64-bit so that a high level cannot overflow it.
    if (GameUtility::Random(0, 100) >= Saturate(10LL * sailor->lv)) continue;
    sailor->OnReturnMissing();
    log.push_back(d_Log::Create_Sailor_From_Port(eLogType::Return_Sailor, sailor->uid, 0));
  }
}

const l_Dialogue* CrewCalculator::Calc_RandomDialogue(const d_Sailor& sailor, e_DialogueTrigerType trigger,
                                                      const d_Sail* voyage, const d_Ship* ship,
                                                      std::int32_t gift_item_id) {
  const std::vector<l_Dialogue>* lines = l_Dialogue::FindLines(sailor.Type(), trigger);
  if (!lines) return nullptr;
  std::vector<const l_Dialogue*> fitting;
  std::int64_t total_rate = 0;
  for (const l_Dialogue& row : *lines) {
    if (!FitsSpeaker(row, sailor)) continue;
    // Both conditions have to hold; an unused one has type None and passes.
    if (!check_condition(row.DialogueConditionType1(), row.DialogueConditionUnit1(), row.DialogueConditionValue1(),
                         sailor, voyage, ship, gift_item_id) ||
        !check_condition(row.DialogueConditionType2(), row.DialogueConditionUnit2(), row.DialogueConditionValue2(),
                         sailor, voyage, ship, gift_item_id)) {
      continue;
    }
    fitting.push_back(&row);
    // Negative rates count as 0 here and in the loop below. The two must agree, or the draw would
    // not match the running sum.
    total_rate += std::max(row.DialogueRate(), 0);
  }
  // Returning here also keeps the draw below from being asked for an empty range.
  if (total_rate <= 0) return nullptr;
  const std::int64_t draw = GameUtility::Random(0, Saturate(total_rate));
  std::int64_t running = 0;
  for (const l_Dialogue* row : fitting) {
    running += std::max(row->DialogueRate(), 0);
    // With rates 10, 0 and 30 the draw runs from 0 to 39: 0 to 9 picks the first row and 10 to 39
    // the third. A row with rate 0 never raises the sum, so it is never picked.
    if (running > draw) return row;
  }
  return nullptr;
}

// Conditions about the voyage fail when voyage is null, so lines that depend on them are not
// spoken in port.
bool CrewCalculator::check_condition(e_DialogueConditionType type, std::int32_t unit, std::int32_t value,
                                     const d_Sailor& sailor, const d_Sail* voyage, const d_Ship* ship,
                                     std::int32_t gift_item_id) {
  switch (type) {
    case e_DialogueConditionType::Weather:
      return voyage && get_value(unit, static_cast<std::int32_t>(voyage->data_weather.cur_weather), value);
    case e_DialogueConditionType::EventID:
      return voyage && get_value(unit, voyage->cur_event.tid, value);
    case e_DialogueConditionType::SailingDays:
      return voyage && get_value(unit, voyage->sail_days, value);
    case e_DialogueConditionType::SailingDistance:
      return voyage && get_value(unit, voyage->sail_total_distance, value);
    case e_DialogueConditionType::ShipHP:
      // Progress is a fraction, so it is scaled to compare with a percentage: a value of 50 means
      // half the hull.
      return voyage && ship && get_value(unit, ship->GetDurabilityProgress() * 100.0f, value);
    case e_DialogueConditionType::Rebel:
      return voyage && get_value(unit, sailor.GetRebel(), value);
    case e_DialogueConditionType::Morale:
      return get_value(unit, sailor.GetMoraleLevel(), value);
    case e_DialogueConditionType::ItemBuffID:
      // While a gift is being given, its id alone decides and the items the sailor already has are
      // not looked at.
      if (gift_item_id > 0) return value == gift_item_id;
      return sailor.Have_ItemBuff(value);
    case e_DialogueConditionType::None:
      return true;
  }
  // A type outside the listed ones counts as met, like None.
  return true;
}

bool CrewCalculator::get_value(std::int32_t unit, std::int32_t actual, std::int32_t value) {
  if (unit < 0) return actual < value;
  if (unit == 0) return actual == value;
  return actual > value;
}

// Compares without cutting off the fraction: 49.6 is above 49 here, while as a whole number it
// would only equal it.
bool CrewCalculator::get_value(std::int32_t unit, float actual, std::int32_t value) {
  const float target = static_cast<float>(value);
  if (unit < 0) return actual < target;
  if (unit == 0) return actual == target;
  return actual > target;
}

}  // namespace tidebook
