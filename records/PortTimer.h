#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Clock.h"

namespace tidebook {

// The port's real-time timers (recruiting, cures, repairs): a finishing time on the device
// clock, counted in whole seconds, and a boost in seconds that adverts add to the current time.
class PortTimer {
 public:
  using TimePoint = Clock::TimePoint;

  static TimePoint Now();
  // Now plus a length in seconds.
  static TimePoint After(std::int32_t seconds);
  // The finish minus the boosted current time; negative once the finish has passed.
  static std::chrono::milliseconds Remaining(TimePoint finish, std::int32_t boost_seconds);
  // A running timer never has more than its full length left. When it has, the device clock was
  // set back after the start: the timer then restarts its full length from now. So setting the
  // clock back never brings a finish closer, and never leaves a timer waiting for the lost time
  // to come round again.
  static void KeepWithinLength(TimePoint& finish, std::int32_t length_seconds);
  // Whole and fractional seconds of a span, for progress fractions.
  static float Seconds(std::chrono::milliseconds span);
};

}  // namespace tidebook
