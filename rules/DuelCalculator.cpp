/*
 * Works out a dice duel between a sailor and an enemy, turn by turn, with d_Battle holding all
 * state between calls. Calc_EnemyBattlePoint plans the enemy's move into the enemy_next fields.
 * Calc_ActionBattle then takes that plan over, works out the fighter's points from the die and
 * adds the signed damage to the running score. It makes no new plan itself, so one has to be
 * prepared before each turn. Calc_BattleEnemy finds the opponent, and Calc_EndBattle settles the
 * fighter's morale and reports whether he won.
 */
#include "rules/DuelCalculator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "records/d_Battle.h"
#include "records/d_Sailor.h"
#include "services/utility/GameUtility.h"
#include "tables/TableError.h"
#include "tables/l_Class.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"

namespace tidebook {

namespace {

// Accepts a null skill, so a side without one simply has no effects.
bool Has(const l_DuelSkills* skill, e_SkillEffectType type) { return skill != nullptr && skill->Have_Type(type); }

// Counts every running bleed down by one turn; a bleed at 0 has ended.
void CountDownBleeds(std::vector<std::int32_t>& bleeds) {
  for (std::int32_t& turns : bleeds) --turns;
  std::erase_if(bleeds, [](std::int32_t turns) { return turns <= 0; });
}

// Each running bleed deals the skill's full bleed points: two bleeds at 3 points make 6. The list
// belongs to the side that caused the bleeds, so the player's list hurts the enemy.
std::int32_t BleedPoint(const std::vector<std::int32_t>& bleeds, const l_DuelSkills* skill) {
  if (bleeds.empty()) return 0;
  return static_cast<std::int32_t>(bleeds.size()) * DuelCalculator::Calc_SkillPoint(e_SkillEffectType::Bleed, skill);
}

// A bleed started now deals its points on the next Y turns: the countdown of this very turn
// takes the extra one.
void StartBleed(std::vector<std::int32_t>& bleeds, const l_DuelSkills& skill) {
  // With Y at 2 the entry starts at 3 and this turn's countdown makes it 2. It then counts on the
  // next two turns, and the countdown ending the second of them removes it.
  bleeds.push_back(skill.Get_YPoint(e_SkillEffectType::Bleed) + 1);
}

// Positive hurts the enemy, negative the fighter. A side that evades takes nothing; otherwise
// only the stronger of two landing blows counts, and running bleeds always land.
std::int32_t TurnDamage(const d_Battle& battle) {
  if (battle.player_evade && battle.enemy_evade) return 0;
  // Against an evading fighter the enemy's defence is not subtracted either: an attack of 5 counts
  // in full even if the enemy blocks 3.
  if (battle.player_evade) return battle.player_att_point + battle.player_bleed_point;
  if (battle.enemy_evade) return -(battle.enemy_att_point + battle.enemy_bleed_point);
  const std::int32_t dealt = std::max(0, battle.player_att_point - battle.enemy_def_point);
  const std::int32_t taken = std::max(0, battle.enemy_att_point - battle.player_def_point);
  // Attack 9 against defence 2 deals 7, attack 8 against defence 3 takes 5: both land, so the
  // result is 7, not 2. Equal blows cancel to 0. If only one side lands, the difference is that
  // side's blow with its sign.
  const std::int32_t exchange =
      dealt > 0 && taken > 0 && dealt != taken ? (dealt > taken ? dealt : -taken) : dealt - taken;
  return exchange + battle.player_bleed_point - battle.enemy_bleed_point;
}

// Reads battle.damage, so that must be set first. Damage from bleeds alone also gives Attack.
// Without damage, two attacks mean CountAttack, a single one was blocked and gives Defence, and
// none gives Waiting.
eBattleState TurnState(const d_Battle& battle) {
  const bool player_attacked = battle.player_att_point != 0;
  const bool enemy_attacked = battle.enemy_att_point != 0;
  if (battle.damage != 0) {
    return battle.player_att_point > 0 && battle.enemy_att_point > 0 ? eBattleState::CountAttack : eBattleState::Attack;
  }
  if (player_attacked && enemy_attacked) return eBattleState::CountAttack;
  if (player_attacked || enemy_attacked) return eBattleState::Defence;
  return eBattleState::Waiting;
}

void PlaySkill(const d_Sailor& fighter, d_Battle& battle, std::optional<bool> evades) {
  const l_DuelSkills& skill = *battle.t_active_skill;
  // Playing the skill uses up the saved bonuses and all collected TP.
  battle.player_reserve_att = 0;
  battle.player_reserve_def = 0;
  battle.player_tp = 0;
  if (skill.Have_Type(e_SkillEffectType::Attack)) {
    // The die and the morale points do not enter a skill's strike; it rests on strength, combat
    // and the skill's own points.
    battle.player_att_point = battle.player_strength + battle.player_combat +
                              DuelCalculator::Calc_SkillPoint(e_SkillEffectType::Attack, &skill);
    if (Has(battle.t_passive_skill, e_SkillEffectType::DrunkenBonus)) {
      battle.player_passive_point = DuelCalculator::Calc_PlayerPassiveCondition(e_SkillEffectType::DrunkenBonus,
                                                                                fighter, battle, battle.dice_point);
      battle.player_att_point += battle.player_passive_point;
    }
  }
  if (skill.Have_Type(e_SkillEffectType::Block)) {
    battle.player_def_point = battle.player_fortitude + battle.player_combat +
                              DuelCalculator::Calc_SkillPoint(e_SkillEffectType::Block, &skill);
  }
  if (skill.Have_Type(e_SkillEffectType::Evade)) {
    // A caller may settle the outcome in advance. Otherwise the skill's points act as a chance out
    // of 100, and a draw below them evades.
    battle.player_evade = evades.has_value() ? *evades
                                             : GameUtility::Random(0, 100) <
                                                   DuelCalculator::Calc_SkillPoint(e_SkillEffectType::Evade, &skill);
  }
  if (skill.Have_Type(e_SkillEffectType::Bleed)) StartBleed(battle.list_player_bleed, skill);
}

// The line of the choice row in its table, for data errors (the choice handed in may be a copy).
std::size_t ChoiceLine(const l_EventChoice& choice) {
  const std::int32_t id = choice.ID();
  const l_EventChoice* row = l_EventChoice::FindByKey(id);
  return row != nullptr ? l_EventChoice::LineOf(*row) : 0;
}

const l_Enemy* EnemyOf(std::int32_t id) {
  return l_Enemy::FindByKey(id);
}

}  // namespace

// Rolls the die itself; the overload below takes the die, and if wanted the evade result, from the
// caller.
void DuelCalculator::Calc_ActionBattle(eBattleBehavior behaviour, const d_Sailor& fighter, d_Battle& battle) {
  Calc_ActionBattle(behaviour, fighter, battle, GameUtility::RandomDice());
}

void DuelCalculator::Calc_ActionBattle(eBattleBehavior behaviour, const d_Sailor& fighter, d_Battle& battle,
                                       std::int32_t die, std::optional<bool> skill_evades) {
  battle.dice_point = die;
  // The plan is copied, not used up, so that a turn broken off for a reroll can be played again
  // with the same enemy move.
  battle.enemy_evade = battle.enemy_next_evade;
  battle.enemy_att_point = battle.enemy_next_att_point;
  battle.enemy_def_point = battle.enemy_next_def_point;
  battle.enemy_bleed_point = battle.enemy_next_bleed_point;
  battle.enemy_behavior = battle.enemy_next_behavior;
  battle.player_behavior = behaviour;
  battle.damage = 0;
  battle.battle_state = eBattleState::None;

  // Only the die equal to the skill's points triggers this. It returns before the turn, the score,
  // the TP or the bleeds change, so the caller can act again with a new die as if the turn had not
  // happened.
  if (Has(battle.t_passive_skill, e_SkillEffectType::Reroll) &&
      die == Calc_SkillPoint(e_SkillEffectType::Reroll, battle.t_passive_skill)) {
    battle.battle_state = eBattleState::Reroll;
    return;
  }

  Calc_PlayerBattlePoint(behaviour, fighter, battle, skill_evades);
  // Damage comes after the fighter's points and before the state, since each reads what the step
  // before has written.
  battle.damage = TurnDamage(battle);
  battle.battle_state = TurnState(battle);
  battle.cur_turn += 1;
  battle.cur_point += battle.damage;
}

void DuelCalculator::Calc_PlayerBattlePoint(eBattleBehavior behaviour, const d_Sailor& fighter, d_Battle& battle,
                                            std::optional<bool> skill_evades) {
  battle.player_evade = false;
  battle.player_att_point = 0;
  battle.player_def_point = 0;
  battle.player_passive_point = 0;
  // Counted before PlaySkill can add a bleed and before the countdown at the end, so a new bleed
  // deals nothing on its own turn and an expiring one still deals its last points.
  battle.player_bleed_point = BleedPoint(battle.list_player_bleed, battle.t_active_skill);

  const std::int32_t die = battle.dice_point;
  const std::int32_t rolled = die + battle.player_combat + battle.player_morale_point + battle.player_all_dice_point;
  const l_DuelSkills* active = battle.t_active_skill;
  const l_DuelSkills* passive = battle.t_passive_skill;
  switch (behaviour) {
    case eBattleBehavior::Attack:
      // Must be read before the reserves below are overwritten. A defence with a BlockToAttBonus
      // of 2 saves 2, the next attack adds them here, and then the reserve goes back to 0.
      battle.player_passive_point = Calc_PlayerPassive_Point(behaviour, fighter, battle, die);
      battle.player_att_point = rolled + battle.player_strength + battle.player_passive_point;
      battle.player_reserve_att = 0;
      battle.player_reserve_def = Has(passive, e_SkillEffectType::AttToBlockBonus)
                                      ? Calc_SkillPoint(e_SkillEffectType::AttToBlockBonus, passive)
                                      : 0;
      // Only the kind of action the active skill names earns TP, one point each time.
      if (active != nullptr && active->TPType() == e_TPType::Attack) battle.player_tp += 1;
      break;
    case eBattleBehavior::Defence:
      // Uses the block bonus saved on an earlier turn; the lines below then save a fresh one for
      // the next turn.
      battle.player_passive_point = Calc_PlayerPassive_Point(behaviour, fighter, battle, die);
      battle.player_def_point = rolled + battle.player_fortitude + battle.player_passive_point;
      battle.player_reserve_def = Has(passive, e_SkillEffectType::BlockToBlockBonus)
                                      ? Calc_SkillPoint(e_SkillEffectType::BlockToBlockBonus, passive)
                                      : 0;
      battle.player_reserve_att = Has(passive, e_SkillEffectType::BlockToAttBonus)
                                      ? Calc_SkillPoint(e_SkillEffectType::BlockToAttBonus, passive)
                                      : 0;
      if (active != nullptr && active->TPType() == e_TPType::Block) battle.player_tp += 1;
      break;
    case eBattleBehavior::Skill:
      // Without an active skill this action yields neither attack nor block.
      if (active != nullptr) PlaySkill(fighter, battle, skill_evades);
      break;
    case eBattleBehavior::None: break;
  }
  // Runs whatever the action was, so bleeds also run down on a turn without one.
  CountDownBleeds(battle.list_player_bleed);
}

// Decides which passive effects matter for the action and adds them up. Effects the passive lacks
// add 0, and so does any action other than attack or defence.
std::int32_t DuelCalculator::Calc_PlayerPassive_Point(eBattleBehavior behaviour, const d_Sailor& fighter,
                                                      const d_Battle& battle, std::int32_t die) {
  const l_DuelSkills* passive = battle.t_passive_skill;
  if (passive == nullptr) return 0;
  const auto term = [&](e_SkillEffectType effect) {
    return passive->Have_Type(effect) ? Calc_PlayerPassiveCondition(effect, fighter, battle, die) : 0;
  };
  switch (behaviour) {
    case eBattleBehavior::Defence:
      return term(e_SkillEffectType::AttToBlockBonus) + term(e_SkillEffectType::BlockToBlockBonus) +
             term(e_SkillEffectType::Dice6Bonus);
    case eBattleBehavior::Attack:
      return term(e_SkillEffectType::DrunkenBonus) + term(e_SkillEffectType::BlockToAttBonus) +
             term(e_SkillEffectType::AntiBlockBonus) + term(e_SkillEffectType::Dice6Bonus);
    default: return 0;
  }
}

std::int32_t DuelCalculator::Calc_PlayerPassiveCondition(e_SkillEffectType effect, const d_Sailor& fighter,
                                                         const d_Battle& battle, std::int32_t die) {
  const l_DuelSkills* passive = battle.t_passive_skill;
  const std::int32_t points = Calc_SkillPoint(effect, passive);
  switch (effect) {
    case e_SkillEffectType::DrunkenBonus: return fighter.Have_Debuff(e_BuffType::Drunken) ? points : 0;
    case e_SkillEffectType::AttToBlockBonus:
    // Returns the saved reserve, not the skill's points, so the bonus is there only if an earlier
    // action stored it.
    case e_SkillEffectType::BlockToBlockBonus: return battle.player_reserve_def;
    case e_SkillEffectType::BlockToAttBonus: return battle.player_reserve_att;
    // Looks at the enemy's current move, so the plan must have been taken over before this is
    // asked.
    case e_SkillEffectType::AntiBlockBonus: return battle.enemy_behavior == eBattleBehavior::Defence ? points : 0;
    case e_SkillEffectType::Dice6Bonus: return die == 6 ? points : 0;
    case e_SkillEffectType::Bleed: return static_cast<std::int32_t>(battle.list_player_bleed.size()) * points;
    case e_SkillEffectType::GunneryBonus: {
      // A rebellion duel reads the stat from another source; in both cases any gunnery above 0
      // earns the full points.
      const std::int32_t gunnery = battle.is_rebellion ? fighter.GetRebellionStat(e_EffectType::Gunnery)
                                                       : fighter.GetFinalStat(e_EffectType::Gunnery);
      return gunnery > 0 ? points : 0;
    }
    default: return 0;
  }
}

void DuelCalculator::Calc_EnemyBattlePoint(d_Battle& battle) {
  battle.enemy_next_evade = false;
  battle.enemy_next_att_point = 0;
  battle.enemy_next_def_point = 0;
  battle.enemy_next_bleed_point = 0;
  battle.enemy_next_behavior = eBattleBehavior::None;
  // Both countdowns fall on every planned turn, whatever move is chosen, so a move that had to
  // wait becomes more overdue.
  battle.enemy_att_interval -= 1;
  battle.enemy_def_interval -= 1;
  const std::int32_t att_countdown = battle.enemy_att_interval;
  const std::int32_t def_countdown = battle.enemy_def_interval;

  const l_DuelSkills* skill = battle.t_enemy_skill;
  eBattleBehavior choice = eBattleBehavior::None;
  // Enough TP puts the skill ahead of both countdowns.
  if (skill != nullptr && battle.enemy_tp >= skill->TP()) {
    choice = eBattleBehavior::Skill;
  } else if (att_countdown <= 0 && att_countdown <= def_countdown) {
    choice = eBattleBehavior::Attack;
  } else if (def_countdown <= 0) {
    choice = eBattleBehavior::Defence;
  }
  battle.enemy_next_behavior = choice;
  // Taken before a skill can start another bleed, as on the fighter's side.
  battle.enemy_next_bleed_point = BleedPoint(battle.list_enemy_bleed, skill);

  const l_Enemy& enemy = *battle.t_enemy;
  switch (choice) {
    case eBattleBehavior::Skill:
      battle.enemy_tp = 0;
      if (skill->Have_Type(e_SkillEffectType::Attack)) {
        battle.enemy_next_att_point = Calc_SkillPoint(e_SkillEffectType::Attack, skill);
      }
      if (skill->Have_Type(e_SkillEffectType::Block)) {
        battle.enemy_next_def_point = Calc_SkillPoint(e_SkillEffectType::Block, skill);
      }
      if (skill->Have_Type(e_SkillEffectType::Evade)) {
        // The evade is drawn while planning, so it is already settled when the fighter chooses his
        // action.
        battle.enemy_next_evade = GameUtility::Random(0, 100) < Calc_SkillPoint(e_SkillEffectType::Evade, skill);
      }
      if (skill->Have_Type(e_SkillEffectType::Bleed)) StartBleed(battle.list_enemy_bleed, *skill);
      break;
    case eBattleBehavior::Attack:
      battle.enemy_next_att_point = GameUtility::Random(enemy.MinAtt(), enemy.MaxAtt());
      // Only the move just made gets a new interval; the other countdown runs on.
      battle.enemy_att_interval = GameUtility::Random(enemy.MinAttInterval(), enemy.MaxAttInterval());
      if (skill != nullptr && skill->TPType() == e_TPType::Attack) battle.enemy_tp += 1;
      break;
    case eBattleBehavior::Defence:
      battle.enemy_next_def_point = GameUtility::Random(enemy.MinDef(), enemy.MaxDef());
      battle.enemy_def_interval = GameUtility::Random(enemy.MinDefInterval(), enemy.MaxDefInterval());
      if (skill != nullptr && skill->TPType() == e_TPType::Block) battle.enemy_tp += 1;
      break;
    case eBattleBehavior::None: break;
  }
  CountDownBleeds(battle.list_enemy_bleed);
}

// Adds both effect slots when they share the type: attack effects of 3 × 2 and 4 × 1 give 10. A
// null skill or an absent effect gives 0.
std::int32_t DuelCalculator::Calc_SkillPoint(e_SkillEffectType type, const l_DuelSkills* skill) {
  if (skill == nullptr) return 0;
  std::int32_t points = 0;
  if (skill->SkillEffect1() == type) {
    points += Calc_SkillPoint(type, skill->SkillEffectValueX1(), skill->SkillEffectValueY1());
  }
  if (skill->SkillEffect2() == type) {
    points += Calc_SkillPoint(type, skill->SkillEffectValueX2(), skill->SkillEffectValueY2());
  }
  return points;
}

std::int32_t DuelCalculator::Calc_SkillPoint(e_SkillEffectType type, std::int32_t x, std::int32_t y) {
  // For an attack Y multiplies X; for the other types X alone counts. A bleed's Y is its number of
  // turns, which StartBleed reads separately.
  return type == e_SkillEffectType::Attack ? x * y : x;
}

// The morale penalty falls on the fighter whether he won or lost, and again on each call, so this
// belongs at the end of a duel, once.
bool DuelCalculator::Calc_EndBattle(d_Sailor& fighter, const d_Battle& battle) {
  if (Has(battle.t_passive_skill, e_SkillEffectType::MoralePenalty)) {
    fighter.AddMorale_Level(-Calc_SkillPoint(e_SkillEffectType::MoralePenalty, battle.t_passive_skill));
  }
  return battle.Is_Win();
}

// A revolt duel takes its opponent from the rebel's class; any other duel takes it from the
// choice's value. Gaps in the tables throw a TableError, while a revolt without a rebel is a
// caller's mistake and throws std::logic_error.
const l_Enemy& DuelCalculator::Calc_BattleEnemy(const l_EventChoice& choice, const d_Sailor* rebel) {
  if (choice.ChoiceType() != e_ChoiceType::RevoltDuel) {
    if (const l_Enemy* enemy = EnemyOf(choice.ChoiceTypeValue())) return *enemy;
    throw TableError(l_EventChoice::Source(), ChoiceLine(choice),
                     "duel choice " + std::to_string(choice.ID()) + " names enemy " +
                         std::to_string(choice.ChoiceTypeValue()) + ", which l_Enemy does not hold");
  }
  if (rebel == nullptr) {
    throw std::logic_error("revolt duel choice " + std::to_string(choice.ID()) + " has no rebel to fight");
  }
  const l_Class* row = rebel->GetClassType();
  if (row == nullptr) {
    throw TableError(l_Class::Source(), 0,
                     "no class row for the rebel's sub class " + std::string(EnumName(rebel->sub_type)));
  }
  if (const l_Enemy* enemy = EnemyOf(row->RevoltAI())) return *enemy;
  throw TableError(l_Class::Source(), l_Class::LineOf(*row),
                   "class " + std::string(EnumName(row->ClassID())) + " names revolt enemy " +
                       std::to_string(row->RevoltAI()) + ", which l_Enemy does not hold");
}

}  // namespace tidebook
