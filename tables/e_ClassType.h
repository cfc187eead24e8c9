#pragma once

namespace tidebook {

// The sailor classes, as the tables store them.
enum class e_ClassType {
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

}  // namespace tidebook
