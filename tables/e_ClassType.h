/*
 * Gives the 29 sailor classes fixed numbers and, in the EnumNames specialization below, the text
 * name of each. The two lists run in the same order and are kept in step by hand, so a new class
 * takes a row in both.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The sailor classes; captains are classes too.
enum class e_ClassType : std::int32_t {
  // Buccaneer to Carpenter, 1 to 9, appear again in e_EventResultTargetType in the same order but
  // three higher: Carpenter is 9 here and 12 there. A number can't be cast from one enum to the
  // other without that shift, and reordering these nine breaks it.
  Buccaneer = 1,
  Renegade = 2,
  Harpooner = 3,
  Gunner = 4,
  Navigator = 5,
  Butcher = 6,
  Rogue = 7,
  Nomad = 8,
  Carpenter = 9,
  Raider = 10,
  TreasureHunter = 11,
  Duelist = 12,
  Drillmaster = 13,
  Seamaster = 14,
  Wavehunter = 15,
  Cannoneer = 16,
  Gunslinger = 17,
  Cartographer = 18,
  Boatswain = 19,
  Chef = 20,
  Surgeon = 21,
  Swashbuckler = 22,
  Minstrel = 23,
  Striker = 24,
  Mystic = 25,
  Shipwright = 26,
  Keelbreaker = 27,
  Soldier = 28,
  Sailor = 29,
};

template <>
struct EnumNames<e_ClassType> {
  static constexpr std::string_view TypeName = "e_ClassType";
  // std::to_array takes its length from the rows, so no count has to be changed when a class is
  // added.
  static constexpr std::array entries = std::to_array<EnumEntry<e_ClassType>>({
        {"Buccaneer", e_ClassType::Buccaneer},
        {"Renegade", e_ClassType::Renegade},
        {"Harpooner", e_ClassType::Harpooner},
        {"Gunner", e_ClassType::Gunner},
        {"Navigator", e_ClassType::Navigator},
        {"Butcher", e_ClassType::Butcher},
        {"Rogue", e_ClassType::Rogue},
        {"Nomad", e_ClassType::Nomad},
        {"Carpenter", e_ClassType::Carpenter},
        {"Raider", e_ClassType::Raider},
        {"TreasureHunter", e_ClassType::TreasureHunter},
        {"Duelist", e_ClassType::Duelist},
        {"Drillmaster", e_ClassType::Drillmaster},
        {"Seamaster", e_ClassType::Seamaster},
        {"Wavehunter", e_ClassType::Wavehunter},
        {"Cannoneer", e_ClassType::Cannoneer},
        {"Gunslinger", e_ClassType::Gunslinger},
        {"Cartographer", e_ClassType::Cartographer},
        {"Boatswain", e_ClassType::Boatswain},
        {"Chef", e_ClassType::Chef},
        {"Surgeon", e_ClassType::Surgeon},
        {"Swashbuckler", e_ClassType::Swashbuckler},
        {"Minstrel", e_ClassType::Minstrel},
        {"Striker", e_ClassType::Striker},
        {"Mystic", e_ClassType::Mystic},
        {"Shipwright", e_ClassType::Shipwright},
        {"Keelbreaker", e_ClassType::Keelbreaker},
        {"Soldier", e_ClassType::Soldier},
        {"Sailor", e_ClassType::Sailor},
  });
};

}  // namespace tidebook
