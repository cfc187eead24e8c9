/*
 * Sets up a duel by copying the fighter's values, the turn and point limits and the enemy's rolled
 * intervals into the record, then answers whether it is over and whether the active skill can be
 * used. Skills and enemy are held both as ids and as row pointers; LoadSetting finds the pointers
 * again from the ids.
 */
#include "records/d_Battle.h"

#include <cstdlib>

#include "records/RowRef.h"
#include "records/d_Sailor.h"
#include "services/utility/GameUtility.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// The enemy's skill; an enemy may have none.
const l_DuelSkills* EnemySkill(const l_Enemy& enemy) {
  const std::int32_t skill_id = enemy.SkillID();
  return l_DuelSkills::FindByKey(skill_id);
}

// A fighter's skill kept by id; -1 is none.
const l_DuelSkills* FighterSkill(std::int32_t skill_id) {
  if (skill_id < 0) return nullptr;
  return &RowRef::ByKey<l_DuelSkills>("a duel", skill_id);
}

}  // namespace

void d_Battle::Initialize(const d_Sailor& fighter, const l_Enemy& enemy, bool rebellion) {
  *this = d_Battle{};
  // Set after the reset above and before the stats, because the lambda below reads it to choose
  // between revolt and final stats.
  is_rebellion = rebellion;
  tid = enemy.ID();
  t_enemy = &enemy;
  t_enemy_skill = EnemySkill(enemy);
  t_active_skill = fighter.l_active_skill;
  t_passive_skill = fighter.l_passive_skill;
  player_active_tid = t_active_skill != nullptr ? t_active_skill->Id() : -1;
  player_passive_tid = t_passive_skill != nullptr ? t_passive_skill->Id() : -1;
  const auto value = [&](e_EffectType type) {
    return is_rebellion ? fighter.GetRebellionStat(type) : fighter.GetFinalStat(type);
  };
  player_strength = value(e_EffectType::Strength);
  player_fortitude = value(e_EffectType::Fortitude);
  player_combat = value(e_EffectType::Combat);
  const l_BaseMoraleCheck* morale = fighter.GetMoraleTable();
  player_morale_point = morale != nullptr ? morale->AllDice() : 0;
  player_all_dice_point = fighter.GetAllDice(is_rebellion);
  // The limits are copied into the duel, and loading does not read them from the table again.
  max_turn = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::BattleTurnCount);
  max_point = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::BattleWinPoint);
  enemy_att_interval = GameUtility::Random(enemy.MinAttInterval(), enemy.MaxAttInterval());
  enemy_def_interval = GameUtility::Random(enemy.MinDefInterval(), enemy.MaxDefInterval());
}

bool d_Battle::Is_Finished() const {
  // Widened before abs, since the lowest 32-bit value has no positive counterpart. With max_point
  // 10, both 10 and -10 end the duel.
  return std::abs(std::int64_t{cur_point}) >= max_point || cur_turn >= max_turn;
}

bool d_Battle::Enable_Skill() const { return t_active_skill != nullptr && player_tp >= t_active_skill->TP(); }

void d_Battle::LoadSetting() {
  t_enemy = &RowRef::ByKey<l_Enemy>("a duel", tid);
  // The enemy's skill has no stored id, so it is read from the row found just above.
  t_enemy_skill = EnemySkill(*t_enemy);
  t_active_skill = FighterSkill(player_active_tid);
  t_passive_skill = FighterSkill(player_passive_tid);
}

}  // namespace tidebook
