#pragma once

#include "rules/CrewCalculator.h"
#include "rules/DuelCalculator.h"
#include "rules/EventCalculator.h"
#include "rules/ResultLogCalculator.h"

namespace tidebook {

// The game's formulas, gathered by topic; every DataCalculator::Calc_X reaches its base.
class DataCalculator : public CrewCalculator, public DuelCalculator, public EventCalculator, public ResultLogCalculator {};

}  // namespace tidebook
