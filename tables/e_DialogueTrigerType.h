/*
 * Numbers the 21 moments that can prompt a speech line and pairs each with its spelling in an
 * EnumNames specialization. The enum and the table follow the same order, and a moment added to
 * one needs its row in the other.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The moments at which a sailor can say a speech line.
enum class e_DialogueTrigerType : std::int32_t {
  // Numbering starts at 1, so a zero-initialised value matches no moment.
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
  // Win and Lose, 18 and 19, are distinct from DiceWin and DiceLose, 13 and 14, so a line keyed to
  // one pair does not match the other.
  Win = 18,
  Lose = 19,
  FoodNone = 20,
  FoodDouble = 21,
};

template <>
struct EnumNames<e_DialogueTrigerType> {
  // The type name repeats the enum's spelling letter for letter; it is a separate literal, so
  // renaming the enum leaves this text unchanged.
  static constexpr std::string_view TypeName = "e_DialogueTrigerType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_DialogueTrigerType>>({
      {"Intro", e_DialogueTrigerType::Intro},
      {"Bonus", e_DialogueTrigerType::Bonus},
      {"Gift", e_DialogueTrigerType::Gift},
      {"RemoveGift", e_DialogueTrigerType::RemoveGift},
      {"AssignTavern", e_DialogueTrigerType::AssignTavern},
      {"AssignClinic", e_DialogueTrigerType::AssignClinic},
      {"PreEventDeck", e_DialogueTrigerType::PreEventDeck},
      {"PostEventDeck", e_DialogueTrigerType::PostEventDeck},
      {"Refuse", e_DialogueTrigerType::Refuse},
      {"DiceSelect", e_DialogueTrigerType::DiceSelect},
      {"SearchSelect", e_DialogueTrigerType::SearchSelect},
      {"BattleSelect", e_DialogueTrigerType::BattleSelect},
      {"DiceWin", e_DialogueTrigerType::DiceWin},
      {"DiceLose", e_DialogueTrigerType::DiceLose},
      {"BattleStart", e_DialogueTrigerType::BattleStart},
      {"Push", e_DialogueTrigerType::Push},
      {"BePush", e_DialogueTrigerType::BePush},
      {"Win", e_DialogueTrigerType::Win},
      {"Lose", e_DialogueTrigerType::Lose},
      {"FoodNone", e_DialogueTrigerType::FoodNone},
      {"FoodDouble", e_DialogueTrigerType::FoodDouble},
  });
};

}  // namespace tidebook
