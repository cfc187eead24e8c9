#pragma once

#include "rules/CrewCalculator.h"

namespace tidebook {

// The game's formulas, gathered by topic; every DataCalculator::Calc_X reaches its base.
class DataCalculator : public CrewCalculator {};

}  // namespace tidebook
