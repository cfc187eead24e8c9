#pragma once

#include <cstdint>
#include <optional>

#include "records/eBattleBehavior.h"
#include "tables/e_SkillEffectType.h"

namespace tidebook {

class d_Battle;
class d_Sailor;
class l_DuelSkills;
class l_Enemy;
class l_EventChoice;

// The turn rules of a duel: the fighter's points, the passive bonuses, the enemy's plan
// announced one turn ahead, bleeds, the reroll and the end of the fight.
class DuelCalculator {
 public:
  // One player turn with a fresh die. A Reroll turn changes nothing but the state: the view sends
  // the same behaviour again and the enemy keeps its announced action.
  static void Calc_ActionBattle(eBattleBehavior behaviour, const d_Sailor& fighter, d_Battle& battle);
  // The same turn with a given die (1 to 6). skill_evades, when given, decides a skill's dodge
  // instead of a draw, so a preview can play a turn without touching the random numbers.
  static void Calc_ActionBattle(eBattleBehavior behaviour, const d_Sailor& fighter, d_Battle& battle, std::int32_t die,
                                std::optional<bool> skill_evades = std::nullopt);
  // The fighter's attack, defence, bleed and passive points for the turn, with the die already
  // in battle.dice_point; charges, reserves and bleeds move on.
  static void Calc_PlayerBattlePoint(eBattleBehavior behaviour, const d_Sailor& fighter, d_Battle& battle,
                                     std::optional<bool> skill_evades = std::nullopt);
  // The passive bonus of an attack or a defence; reads the reserves left by the previous turn.
  static std::int32_t Calc_PlayerPassive_Point(eBattleBehavior behaviour, const d_Sailor& fighter,
                                               const d_Battle& battle, std::int32_t die);
  static std::int32_t Calc_PlayerPassiveCondition(e_SkillEffectType effect, const d_Sailor& fighter,
                                                  const d_Battle& battle, std::int32_t die);
  // Plans the enemy's next action, shown to the player before the turn is played.
  static void Calc_EnemyBattlePoint(d_Battle& battle);
  // X × Y for Attack, X for any other effect, summed over the slots holding it; 0 for no skill.
  static std::int32_t Calc_SkillPoint(e_SkillEffectType type, const l_DuelSkills* skill);
  static std::int32_t Calc_SkillPoint(e_SkillEffectType type, std::int32_t x, std::int32_t y);

  // The duel is over: a fighter with a morale penalty pays it, won or lost. Gives whether the
  // duel was won.
  static bool Calc_EndBattle(d_Sailor& fighter, const d_Battle& battle);
  // The opponent of a duel choice: the enemy the choice names, or for a revolt duel the revolt
  // opponent of the rebel's sub class. Throws a TableError naming the row that names nobody.
  static const l_Enemy& Calc_BattleEnemy(const l_EventChoice& choice, const d_Sailor* rebel);
};

}  // namespace tidebook
