/*
 * Plays the coming turn on copies of the battle and counts how often the damage favours the
 * fighter or the enemy, so the duel on screen does not move. Of runs one trial per die face, or
 * one or two for a skill, into a Tally and turns the weights into percentages. EndingOf tells a
 * margin from a turn limit once the battle is finished.
 */
#include "rules/DuelPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "records/d_Battle.h"
#include "rules/DuelCalculator.h"
#include "tables/l_DuelSkills.h"

namespace tidebook {

namespace {

struct Tally {
  std::int64_t gain = 0;
  std::int64_t loss = 0;
  std::int64_t total = 0;

  // Plays the turn on a copy; a turn the die voids is left out, since it is thrown again.
  void Add(eBattleBehavior behaviour, const d_Sailor& fighter, const d_Battle& battle, std::int32_t die,
           std::optional<bool> evades, std::int64_t weight) {
    d_Battle turn = battle;
    DuelCalculator::Calc_ActionBattle(behaviour, fighter, turn, die, evades);
    if (turn.battle_state == eBattleState::Reroll || weight <= 0) return;
    total += weight;
    if (turn.damage > 0) gain += weight;
    if (turn.damage < 0) loss += weight;
  }

  std::int32_t Percent(std::int64_t part) const {
    // With one face voided and two of the other five gaining, 100 * 2 / 5 gives 40. Turns without
    // damage count only in the total, so gain and loss need not add up to 100.
    return total > 0 ? static_cast<std::int32_t>(std::lround(100.0 * static_cast<double>(part) / static_cast<double>(total)))
                     : 0;
  }
};

}  // namespace

DuelPreview::Odds DuelPreview::Of(eBattleBehavior behaviour, const d_Sailor& fighter, const d_Battle& battle) {
  Odds odds;
  if (battle.Is_Finished() || behaviour == eBattleBehavior::None) return odds;
  if (behaviour == eBattleBehavior::Skill && !battle.Enable_Skill()) return odds;
  Tally tally;
  if (behaviour == eBattleBehavior::Skill) {
    // A skill throws no die; a dodge is a chance in a hundred.
    const l_DuelSkills& skill = *battle.t_active_skill;
    if (skill.Have_Type(e_SkillEffectType::Evade)) {
      // The clamp keeps both weights below from going negative; together they make 100.
      const std::int64_t chance = std::clamp<std::int64_t>(
          DuelCalculator::Calc_SkillPoint(e_SkillEffectType::Evade, &skill), 0, 100);
      tally.Add(behaviour, fighter, battle, battle.dice_point, true, chance);
      tally.Add(behaviour, fighter, battle, battle.dice_point, false, 100 - chance);
    } else {
      tally.Add(behaviour, fighter, battle, battle.dice_point, false, 1);
    }
  } else {
    for (std::int32_t die = 1; die <= 6; ++die) tally.Add(behaviour, fighter, battle, die, std::nullopt, 1);
  }
  odds.available = tally.total > 0;
  odds.gain_percent = tally.Percent(tally.gain);
  odds.loss_percent = tally.Percent(tally.loss);
  return odds;
}

DuelPreview::Ending DuelPreview::EndingOf(const d_Battle& battle) {
  if (!battle.Is_Finished()) return Ending::Ongoing;
  // Without the max_point test, a limit of 0 would make any score count as a margin.
  const bool by_margin = battle.max_point > 0 && std::abs(battle.cur_point) >= battle.max_point;
  if (battle.Is_Win()) return by_margin ? Ending::WonByMargin : Ending::WonOnTurns;
  return by_margin ? Ending::LostByMargin : Ending::LostOnTurns;
}

}  // namespace tidebook
