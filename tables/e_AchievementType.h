#pragma once

namespace tidebook {

// What an achievement counts.
enum class e_AchievementType {
  Gold = 1,
  SailDistance = 2,
  NodeID = 3,
  ItemBuffID = 4,
  CargoID = 5,
};

}  // namespace tidebook
