/*
 * Adds each frame's delta to game time and counts the frame.
 */
#include "engine/core/FrameClock.h"

namespace tidebook {

void FrameClock::Advance(double delta_seconds) {
  delta_seconds_ = delta_seconds;
  elapsed_seconds_ += delta_seconds;
  ++frame_count_;
}

}  // namespace tidebook
