#pragma once

namespace tidebook {

// The port's facilities that hold slots.
enum class e_FacilityType {
  Tavern = 1,
  Clinic = 2,
};

}  // namespace tidebook
