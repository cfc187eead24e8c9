#pragma once

namespace tidebook {

// Conditions a choice can ask for: 2 to 10 test the story or ship, 11 to 25 and 26, 28, 29 pick sailors, 27 tests the cargo.
enum class e_ConditionType {
  None = 1,
  Gold = 2,
  Food = 3,
  ShipMaxHP = 4,
  ShipHP = 5,
  ShipSpeed = 6,
  ShipGun = 7,
  ShipCrew = 8,
  ShipFood = 9,
  ShipCargo = 10,
  Morale = 11,
  Level = 12,
  Strength = 13,
  Fortitude = 14,
  Insight = 15,
  Combat = 16,
  Sailing = 17,
  Fishing = 18,
  Foraging = 19,
  Exploring = 20,
  Gunnery = 21,
  Medicine = 22,
  Carpentry = 23,
  Persuade = 24,
  Intimidate = 25,
  Itembuff = 26,
  Cargo = 27,
  SubClass = 28,
  MainClass = 29,
};

}  // namespace tidebook
