/*
 * Names the kinds of log entry. The numbers are written out, so a kind added at the end leaves the
 * others unchanged; Return_Sailor marks a missing sailor who came home.
 */
#pragma once

namespace tidebook {

enum class eLogType {
  None = 0,
  Text = 1,
  Gold = 2,
  Food = 3,
  AddCargo = 4,
  RemoveCargo = 5,
  AddPet = 6,
  RemovePet = 7,
  ShipHP = 8,
  ShipSunken = 9,
  ShipUnlocking = 10,
  Effect_Sailor = 11,
  Effect_Ship = 12,
  Morale = 13,
  Unavailable = 14,
  SubClass = 15,
  AddItem = 16,
  RemoveItem = 17,
  Exp = 18,
  Level = 19,
  Condition = 20,
  Condition_Dice = 21,
  Condition_Battle = 22,
  Result_Dice = 23,
  Result_Battle = 24,
  Return_Sailor = 25,
};

}  // namespace tidebook
