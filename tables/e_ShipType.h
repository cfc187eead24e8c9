#pragma once

namespace tidebook {

// The ship types.
enum class e_ShipType {
  Sloop = 1,
  Brigantine = 2,
  Galleon = 3,
  Frigate = 4,
  Fluyt = 5,
  Man_O_War = 6,
  GhostShip = 7,
};

}  // namespace tidebook
