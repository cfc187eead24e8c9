#pragma once

namespace tidebook {

// Where the pet's schedule stands: quiet and hidden, hidden and trying to appear, or shown.
enum class ePetState { Interval = 0, Wait = 1, Show = 2 };

}  // namespace tidebook
