#pragma once

namespace tidebook {

// A duellist's action in one turn.
enum class eBattleBehavior { None = 0, Attack = 1, Defence = 2, Skill = 3 };

}  // namespace tidebook
