#pragma once

namespace tidebook {

// The moments at which a sailor can say a speech line.
enum class e_DialogueTrigerType {
  Intro = 1,
  Bonus = 2,
  Gift = 3,
  RemoveGift = 4,
  AssignTavern = 5,
  AssignClinic = 6,
  PreEventDeck = 7,
  PostEventDeck = 8,
  Refuse = 9,
  DiceSelect = 10,
  SearchSelect = 11,
  BattleSelect = 12,
  DiceWin = 13,
  DiceLose = 14,
  BattleStart = 15,
  Push = 16,
  BePush = 17,
  Win = 18,
  Lose = 19,
  FoodNone = 20,
  FoodDouble = 21,
};

}  // namespace tidebook
