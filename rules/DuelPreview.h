#pragma once

#include <cstdint>

#include "records/eBattleBehavior.h"

namespace tidebook {

class d_Battle;
class d_Sailor;

// What the duel's next turn holds, read from the turn rules themselves: for each action, how
// often it moves the score the fighter's way or the enemy's, over the six faces of the die (a
// face that voids the turn is thrown again) and the skill's dodge chance; and, once the duel is
// over, why it ended as it did.
class DuelPreview {
 public:
  struct Odds {
    bool available = false;
    std::int32_t gain_percent = 0;
    std::int32_t loss_percent = 0;
  };
  static Odds Of(eBattleBehavior behaviour, const d_Sailor& fighter, const d_Battle& battle);

  enum class Ending { Ongoing, WonByMargin, WonOnTurns, LostByMargin, LostOnTurns };
  static Ending EndingOf(const d_Battle& battle);
};

}  // namespace tidebook
