#pragma once

#include <cstdint>
#include <string>

namespace tidebook {

// Where a simulation stands: enough to find a fault again with the same command line.
struct SimulationPlace {
  std::uint64_t seed = 0;
  int story = 0;
  int voyage = 0;  // 0 in port before the first voyage
  std::int32_t day = 0;
  std::string operation;

  // "seed 7, story 2, voyage 5, day 3, operation StartEventDice"
  std::string Describe() const;
};

}  // namespace tidebook
