#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tidebook {

// The device's wall clock. Real-time timers and file stamps read Clock::Current(), so a test
// can put a SettableClock in its place.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;

  std::int64_t NowMilliseconds() const;
  // "YYYYMMDD-HHMMSS" of Now() in local time.
  std::string LocalStamp() const;

  // The clock in use: the system clock unless a test installed another.
  static Clock& Current();
  // Installs a clock (not owned; it must outlive its use); nullptr restores the system clock.
  static void SetCurrent(Clock* clock);
};

}  // namespace tidebook
