#include "records/PortTimer.h"

#include <algorithm>

namespace tidebook {

PortTimer::TimePoint PortTimer::Now() { return Clock::Current().Now(); }

PortTimer::TimePoint PortTimer::After(std::int32_t seconds) { return Now() + std::chrono::seconds(seconds); }

std::chrono::milliseconds PortTimer::Remaining(TimePoint finish, std::int32_t boost_seconds) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(finish - (Now() + std::chrono::seconds(boost_seconds)));
}

void PortTimer::KeepWithinLength(TimePoint& finish, std::int32_t length_seconds) {
  finish = std::min(finish, After(std::max<std::int32_t>(length_seconds, 0)));
}

float PortTimer::Seconds(std::chrono::milliseconds span) { return static_cast<float>(span.count()) / 1000.0f; }

}  // namespace tidebook
