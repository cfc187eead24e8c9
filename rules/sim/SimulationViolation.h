#pragma once

#include <stdexcept>
#include <string>

#include "rules/sim/SimulationPlace.h"

namespace tidebook {

// A broken rule found while simulating, with the place it was found.
class SimulationViolation : public std::runtime_error {
 public:
  SimulationViolation(SimulationPlace place, const std::string& problem);

  const SimulationPlace& place() const { return place_; }
  const std::string& problem() const { return problem_; }

 private:
  SimulationPlace place_;
  std::string problem_;
};

}  // namespace tidebook
