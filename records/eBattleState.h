#pragma once

namespace tidebook {

// How the last duel turn came out.
enum class eBattleState { None = 0, Attack = 1, Defence = 2, Waiting = 3, CountAttack = 4, Reroll = 5 };

}  // namespace tidebook
