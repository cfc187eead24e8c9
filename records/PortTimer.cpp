/*
 * Turns lengths in seconds into finishing times and finishing times into time left, holding
 * results at the clock's limits. After and Remaining both shift the current time through Later,
 * and KeepWithinLength caps a caller's finish with After. No timer state is kept here; the caller
 * holds the finish.
 */
#include "records/PortTimer.h"

#include <algorithm>
#include <limits>

namespace tidebook {

namespace {

using Ticks = PortTimer::TimePoint::duration::rep;

// A finish read from a save may sit anywhere in the clock's range; sums and differences of such
// times stop at the range's edge instead of wrapping.
Ticks SaturatingAdd(Ticks a, Ticks b) {
  Ticks sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands share a sign, so the sign of b tells which edge was
  // crossed.
  return b > 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
}

Ticks SaturatingSubtract(Ticks a, Ticks b) {
  Ticks difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  // Subtracting a negative b can only overflow upwards, hence the test opposite to the one for
  // sums.
  return b < 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
}

Ticks TicksOf(std::chrono::seconds seconds) {
  using Duration = PortTimer::TimePoint::duration;
  constexpr Ticks kPerSecond = std::chrono::duration_cast<Duration>(std::chrono::seconds(1)).count();
  Ticks ticks = 0;
  if (!__builtin_mul_overflow(static_cast<Ticks>(seconds.count()), kPerSecond, &ticks)) return ticks;
  return seconds.count() > 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
}

PortTimer::TimePoint Later(PortTimer::TimePoint time, std::int32_t seconds) {
  return PortTimer::TimePoint(PortTimer::TimePoint::duration(
      SaturatingAdd(time.time_since_epoch().count(), TicksOf(std::chrono::seconds(seconds)))));
}

}  // namespace

PortTimer::TimePoint PortTimer::Now() { return Clock::Current().Now(); }

PortTimer::TimePoint PortTimer::After(std::int32_t seconds) { return Later(Now(), seconds); }

std::chrono::milliseconds PortTimer::Remaining(TimePoint finish, std::int32_t boost_seconds) {
  const Ticks left =
      SaturatingSubtract(finish.time_since_epoch().count(), Later(Now(), boost_seconds).time_since_epoch().count());
  // The cast drops part milliseconds towards zero, so a finish passed by less than one millisecond
  // gives 0, not a negative span.
  return std::chrono::duration_cast<std::chrono::milliseconds>(TimePoint::duration(left));
}

void PortTimer::KeepWithinLength(TimePoint& finish, std::int32_t length_seconds) {
  // With now at 1000 s and a length of 60, a finish of 5000 becomes 1060, while 900 stays. A
  // negative length counts as zero.
  finish = std::min(finish, After(std::max<std::int32_t>(length_seconds, 0)));
}

float PortTimer::Seconds(std::chrono::milliseconds span) { return static_cast<float>(span.count()) / 1000.0f; }

}  // namespace tidebook
