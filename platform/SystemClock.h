/*
 * Declares the Clock that follows the machine's real time.
 */
#pragma once

#include "platform/Clock.h"

namespace tidebook {

class SystemClock : public Clock {
 public:
  TimePoint Now() const override;
};

}  // namespace tidebook
