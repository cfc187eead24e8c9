/*
 * Answers the time as milliseconds since the epoch or as a local stamp, both built on the virtual
 * Now(), while Current() chooses between an installed clock and one shared system clock.
 */
#include "platform/Clock.h"

#include <ctime>

#include "platform/SystemClock.h"

namespace tidebook {

namespace {

// Per thread, like the world: each simulated story keeps its own clock.
thread_local Clock* installed_clock = nullptr;

}  // namespace

std::int64_t Clock::NowMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

std::string Clock::LocalStamp() const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
  std::tm local {};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

Clock& Clock::Current() {
  // Built on first use. An installed clock covers only the thread that called SetCurrent(), so
  // other threads still get this one.
  static SystemClock system_clock;
  return installed_clock ? *installed_clock : system_clock;
}

void Clock::SetCurrent(Clock* clock) { installed_clock = clock; }

}  // namespace tidebook
