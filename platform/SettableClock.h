#pragma once

#include "platform/Clock.h"

namespace tidebook {

// A clock that stands still until told otherwise, for tests of timers and stamps.
class SettableClock : public Clock {
 public:
  explicit SettableClock(TimePoint start = TimePoint{}) : now_(start) {}

  TimePoint Now() const override { return now_; }
  void Set(TimePoint now) { now_ = now; }
  void Advance(std::chrono::milliseconds step) { now_ += step; }

 private:
  TimePoint now_;
};

}  // namespace tidebook
