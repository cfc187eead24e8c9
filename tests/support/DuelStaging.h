#pragma once

#include <cstdint>

#include "records/eBattleBehavior.h"

namespace tidebook {
class d_Battle;
}

namespace tidebook::testing {

// The enemy's announced turn, so a test knows what the next exchange meets.
void StageEnemyTurn(d_Battle& duel, std::int32_t attack, std::int32_t defence, eBattleBehavior behavior);
// One point short of victory, with a blow strong enough to land it against an enemy who neither
// strikes nor guards.
void StageWinningBlow(d_Battle& duel);

}  // namespace tidebook::testing
