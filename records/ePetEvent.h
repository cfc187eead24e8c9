#pragma once

namespace tidebook {

// The gift a pet brings next.
enum class ePetEvent { Gold = 0, Food = 1, Morale = 2, Ship = 3 };

}  // namespace tidebook
