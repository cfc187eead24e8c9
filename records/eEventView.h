#pragma once

namespace tidebook {

// The view that plays an event.
enum class eEventView { Log = 0, Dice = 1, Battle = 2, Search = 3 };

}  // namespace tidebook
