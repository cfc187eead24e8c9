#pragma once

namespace tidebook {

// What a port slot is for.
enum class e_SlotType {
  Recruit = 1,
  MoraleCure = 2,
  Cure = 3,
};

}  // namespace tidebook
