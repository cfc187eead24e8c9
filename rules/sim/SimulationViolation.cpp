/*
 * Builds the message from the place's description and the problem before the place is moved into
 * its member.
 */
#include "rules/sim/SimulationViolation.h"

#include <utility>

namespace tidebook {

SimulationViolation::SimulationViolation(SimulationPlace place, const std::string& problem)
    : std::runtime_error(place.Describe() + ": " + problem), place_(std::move(place)), problem_(problem) {}

}  // namespace tidebook
