#pragma once

namespace tidebook {

// What an event result changes; Morale to Missing act on the result's target sailors.
enum class e_ResultType {
  None = 1,
  Gold = 2,
  Food = 3,
  AddCargo = 4,
  RemoveCargo = 5,
  ShipHP = 6,
  Sunken = 7,
  Morale = 8,
  INTMorale = 9,
  RateMorale = 10,
  Level = 11,
  Exp = 12,
  AddItem = 13,
  RemoveItem = 14,
  Effect = 15,
  SubClass = 16,
  Death = 17,
  Missing = 18,
  AddPet = 19,
  RemovePet = 20,
  RateShipHP = 21,
  ShipType = 22,
};

}  // namespace tidebook
