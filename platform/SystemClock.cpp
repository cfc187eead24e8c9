/*
 * Reads the current time from the standard library's system clock.
 */
#include "platform/SystemClock.h"

namespace tidebook {

Clock::TimePoint SystemClock::Now() const { return std::chrono::system_clock::now(); }

}  // namespace tidebook
