/*
 * Sets duel fields directly instead of playing turns, so the next exchange starts from known
 * values.
 */
#include "support/DuelStaging.h"

#include "records/d_Battle.h"

namespace tidebook::testing {

void StageEnemyTurn(d_Battle& duel, std::int32_t attack, std::int32_t defence, eBattleBehavior behavior) {
  duel.enemy_next_att_point = attack;
  duel.enemy_next_def_point = defence;
  duel.enemy_next_evade = false;
  duel.enemy_next_behavior = behavior;
}

void StageWinningBlow(d_Battle& duel) {
  // max_point must already be set: with 5, the player stands at 4.
  duel.cur_point = duel.max_point - 1;
  duel.player_strength = 100;
  StageEnemyTurn(duel, 0, 0, eBattleBehavior::None);
}

}  // namespace tidebook::testing
