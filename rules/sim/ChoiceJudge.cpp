/*
 * Estimates in gold what an event choice is worth, from the voyage's sailors, the ship and the
 * event tables. Worth weighs the success and failure branches by SuccessChance; BranchWorth mixes
 * in a hidden node, and NodeWorth adds up the results and calls Worth again for the next choices.
 * That recursion grows the depth by one per round and stops at kLookAhead. The figures are
 * heuristics for comparing choices, not exact odds.
 */
#include "rules/sim/ChoiceJudge.h"

#include <algorithm>
#include <cmath>

#include "records/d_Dice.h"
#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/sim/EventRowIndex.h"
#include "tables/l_Cargo.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_ResultType.h"

namespace tidebook {

namespace {

// Nodes at this depth still count their results but not their choices, so starting from depth 0 at
// most four nodes in a row are judged.
constexpr int kLookAhead = 3;
// What losing the ship, a sailor or a level means to a player, in gold.
constexpr double kShipLost = 4000.0;
constexpr double kSailorLost = 500.0;
constexpr double kLevel = 300.0;

bool IsDuel(e_ChoiceType type) { return type == e_ChoiceType::Duel || type == e_ChoiceType::RevoltDuel; }

double Clamp01(double chance) { return std::clamp(chance, 0.0, 1.0); }

// An item without a row counts as nothing. RemoveItem negates this figure, so losing one worth
// -100 counts as a gain of 100.
double ItemWorth(std::int32_t item_id) {
  const l_ItemBuff* item = l_ItemBuff::FindByKey(item_id);
  if (!item) return 0.0;
  return item->BuffType() == e_BuffType::Item ? 60.0 : -100.0;
}

}  // namespace

// Scores each sailor who may act, keeps the best and turns that score into a chance by a formula
// for the type. A choice without a test is certain, and one that nobody can take has no chance.
double ChoiceJudge::SuccessChance(const l_EventChoice& choice) const {
  const e_ChoiceType type = choice.ChoiceType();
  if (type == e_ChoiceType::None) return 1.0;
  const d_Ship* ship = story_.Cur_Ship();
  const EventCalculator::ChoiceCondition condition =
      DataCalculator::Calc_ChoiceCondition(&choice, story_);
  double best = 0.0;
  bool anyone = false;
  for (const d_Sailor* sailor : story_.data_sail.list_sailor) {
    if (!sailor->Is_Freedom()) continue;
    // The list of sailors limits the candidates only when the condition demands particular ones;
    // otherwise every free sailor is scored.
    if (condition.is_only_sailor &&
        std::find(condition.sailors.begin(), condition.sailors.end(), sailor) == condition.sailors.end()) {
      continue;
    }
    double score = 0.0;
    if (IsDuel(type)) {
      score = static_cast<double>(sailor->GetFinalStat(e_EffectType::Strength)) +
              sailor->GetFinalStat(e_EffectType::Fortitude) + sailor->GetFinalStat(e_EffectType::Combat);
    } else {
      // Dice and searches start from the sailor's dice total and add points for up to two stats.
      // Those points need the ship as well, so without one they are left out.
      score = sailor->GetAllDice(false);
      for (e_EffectType stat : {choice.ChoiceTypeStat1(), choice.ChoiceTypeStat2()}) {
        if (stat != e_EffectType::None && ship) score += d_Dice::StatPoint(*ship, *sailor, stat);
      }
    }
    // The first score is taken as it is, so a crew with only negative scores is not lifted to the
    // initial 0.
    best = anyone ? std::max(best, score) : score;
    anyone = true;
  }
  if (!anyone) return 0.0;
  if (type == e_ChoiceType::Dice) {
    // One die must beat what the stats leave over.
    const double needed = choice.ChoiceTypeValue() - best;
    // A value of 8 against a best score of 5 leaves 3, giving (6 - 3) / 6 = 0.5. A remainder of 6
    // or more gives 0, and none gives 1.
    return Clamp01((6.0 - std::max(0.0, needed)) / 6.0);
  }
  if (IsDuel(type)) {
    const std::int32_t enemy_id = choice.ChoiceTypeValue();
    const l_Enemy* enemy = l_Enemy::FindByKey(enemy_id);
    // Halving the sum gives the average attack plus the average defence. An enemy without a row is
    // taken as an even match, which ends at 0.5.
    const double enemy_score =
        enemy ? (enemy->MaxAtt() + enemy->MinAtt() + enemy->MaxDef() + enemy->MinDef()) / 2.0 : best;
    // Each point of lead adds 4 percent: 5 ahead gives 0.7. From 10 points either way the limits
    // of 0.1 and 0.9 hold.
    return std::clamp(0.5 + (best - enemy_score) * 0.04, 0.1, 0.9);
  }
  // A search: every point above the value is one more card to turn.
  const double cards = std::max(0.0, best + 3.5 - choice.ChoiceTypeValue());
  // A best score of 4 against a value of 5 leaves 2.5 cards, so 0.15 + 0.3 = 0.45.
  return std::clamp(0.15 + 0.12 * cards, 0.05, 0.95);
}

double ChoiceJudge::Worth(const l_EventChoice& choice, int depth) const {
  const double chance = SuccessChance(choice);
  const double success = BranchWorth(choice.SuccessNodeID(), choice.SuccessNodeID2(), choice.HideSuccess(),
                                     choice.HideSuccessLuckRatio(), depth);
  // Without a failure node the success branch counts in full, whatever the chance.
  if (choice.FailureNodeID() < 0 || chance >= 1.0) return success;
  const double failure = BranchWorth(choice.FailureNodeID(), choice.FailureNodeID2(), choice.HideFailure(),
                                     choice.HideFailureLuckRatio(), depth);
  // An expected value: a chance of 0.75 with branches worth 200 and -100 gives 150 - 25 = 125.
  return chance * success + (1.0 - chance) * failure;
}

// A negative hidden id means there is no second node. Otherwise the two nodes are weighed by the
// chance that the hidden one replaces the plain one.
double ChoiceJudge::BranchWorth(std::int32_t node, std::int32_t hidden, std::int32_t hidden_chance,
                                std::int32_t luck_ratio, int depth) const {
  const double plain = NodeWorth(node, depth);
  if (hidden < 0) return plain;
  const double luck = story_.data_sail.Get_SailorSumStat(e_EffectType::Luck);
  // The crew's summed luck raises the percentage in whole points: a chance of 10, luck 12 and
  // ratio 50 give 10 + 6, so 0.16.
  const double chance = Clamp01((hidden_chance + std::floor(luck * luck_ratio / 100.0)) / 100.0);
  return chance * NodeWorth(hidden, depth) + (1.0 - chance) * plain;
}

double ChoiceJudge::NodeWorth(std::int32_t node_id, int depth) const {
  const l_EventNode* node = rows_.Node(node_id);
  if (!node) return 0.0;
  double worth = 0.0;
  for (std::int32_t result : {node->EventResultID1(), node->EventResultID2(), node->EventResultID3(),
                              node->EventResultID4()}) {
    // An id of 0 marks an unused result column.
    if (result != 0) worth += ResultWorth(result);
  }
  if (node->Is_LastNode() || depth >= kLookAhead) return worth;
  // The player will take the best of what the next node offers.
  double best = 0.0;
  // Keeps a bad outcome visible: choices worth -50 and -80 give -50, where starting from 0 would
  // hide the loss.
  bool any = false;
  for (std::int32_t id : {node->EventChoiceID1(), node->EventChoiceID2(), node->EventChoiceID3()}) {
    const l_EventChoice* next = id != 0 ? l_EventChoice::GetData(id) : nullptr;
    if (!next) continue;
    const double value = Worth(*next, depth + 1);
    best = any ? std::max(best, value) : value;
    any = true;
  }
  return worth + best;
}

double ChoiceJudge::ResultWorth(std::int32_t result_id) const {
  const l_ResultType* result = rows_.Result(result_id);
  if (!result) return 0.0;
  const double value = result->Value();
  const d_Ship* ship = story_.Cur_Ship();
  const double hull = ship ? ship->durability : 0.0;
  // At least 1, because hull changes are divided by it.
  const double max_hull = ship ? std::max(1, ship->max_durability) : 1.0;
  // Multiplies effects on the whole crew by the number of sailors on the voyage; any other target
  // counts once.
  const double crew = result->Target() == e_EventResultTargetType::AllCrew
                          ? static_cast<double>(story_.data_sail.list_sailor.size())
                          : 1.0;
  // A loss that leaves no hull counts as the whole ship: 30 hull losing 30 gives -4000. Otherwise
  // the change is scaled by the maximum, so losing 50 of 200 costs 200.
  auto hull_change = [&](double change) {
    if (change < 0 && hull + change <= 0) return -kShipLost;
    return change / max_hull * 800.0;
  };
  switch (result->Type()) {
    // Gold counts at face value and is the yardstick for the other weights.
    case e_ResultType::Gold: return value;
    case e_ResultType::Food: return value * 3.0;
    case e_ResultType::AddCargo:
    case e_ResultType::RemoveCargo: {
      const std::int32_t id = result->Value();
      const l_Cargo* cargo = l_Cargo::FindByKey(id);
      const double price = cargo ? cargo->CargoPrice() : 0.0;
      return result->Type() == e_ResultType::AddCargo ? price : -price;
    }
    case e_ResultType::ShipHP: return hull_change(value);
    // The percentage is of the maximum hull, not of what is left: -25 on a maximum of 200 means a
    // loss of 50.
    case e_ResultType::RateShipHP: return hull_change(value / 100.0 * max_hull);
    case e_ResultType::Sunken: return -kShipLost;
    case e_ResultType::Morale: return value * 40.0 * crew;
    case e_ResultType::INTMorale:
    case e_ResultType::RateMorale: return value * 2.0 * crew;
    case e_ResultType::Level: return value * kLevel;
    case e_ResultType::Exp: return value * 0.5 * crew;
    case e_ResultType::AddItem: return ItemWorth(result->Value()) * crew;
    case e_ResultType::RemoveItem: return -ItemWorth(result->Value()) * crew;
    case e_ResultType::Death:
    case e_ResultType::Missing: return -kSailorLost * crew;
    case e_ResultType::ShipType: return 1000.0;
    case e_ResultType::AddPet: return 80.0;
    case e_ResultType::RemovePet: return -80.0;
    // Result types without a weight leave the judgement unchanged.
    default: return 0.0;
  }
}

}  // namespace tidebook
