/*
 * Joins the fields into one line in a fixed order, each value after its name.
 */
#include "rules/sim/SimulationPlace.h"

namespace tidebook {

std::string SimulationPlace::Describe() const {
  return "seed " + std::to_string(seed) + ", story " + std::to_string(story) + ", voyage " + std::to_string(voyage) +
         ", day " + std::to_string(day) + ", operation " + operation;
}

}  // namespace tidebook
