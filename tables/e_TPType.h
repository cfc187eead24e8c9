#pragma once

namespace tidebook {

// Which duel action charges a skill's meter.
enum class e_TPType {
  None = 1,
  Attack = 2,
  Block = 3,
};

}  // namespace tidebook
