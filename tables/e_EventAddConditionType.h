#pragma once

namespace tidebook {

// The quantity an event pool weight modifier measures; None is an unused modifier.
enum class e_EventAddConditionType {
  None = 0,
  Weather = 1,
  PrecedingNode = 2,
  SailingDays = 3,
  SailingDistance = 4,
  SumLuck = 5,
  ShipHP = 6,
  Morale = 7,
  Disease = 8,
  Injury = 9,
  Rebel = 10,
};

}  // namespace tidebook
