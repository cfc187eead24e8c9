#pragma once

namespace tidebook {

// Who receives a crew result.
enum class e_EventResultTargetType {
  LastChoice = 1,
  Captain = 2,
  AllCrew = 3,
  Buccaneer = 4,
  Renegade = 5,
  Harpooner = 6,
  Gunner = 7,
  Navigator = 8,
  Butcher = 9,
  Rogue = 10,
  Nomad = 11,
  Carpenter = 12,
  None = 13,
  RevoltSailor = 14,
};

}  // namespace tidebook
