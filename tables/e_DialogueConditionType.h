#pragma once

namespace tidebook {

// The quantity a speech line's condition measures; None always holds.
enum class e_DialogueConditionType {
  None = 0,
  Weather = 1,
  EventID = 2,
  SailingDays = 3,
  SailingDistance = 4,
  ShipHP = 5,
  Morale = 6,
  ItemBuffID = 7,
  Rebel = 8,
};

}  // namespace tidebook
