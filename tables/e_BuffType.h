#pragma once

namespace tidebook {

// Kinds of item rows: Item is carried, every other kind is a condition.
enum class e_BuffType {
  Disease = 1,
  Injury = 2,
  Drunken = 3,
  Starving = 4,
  BlessCurse = 5,
  Item = 6,
};

}  // namespace tidebook
