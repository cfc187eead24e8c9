#pragma once

#include <cstdint>

namespace tidebook {

// Game time as the frame loop sees it: advanced once per frame, never by the wall clock directly.
class FrameClock {
 public:
  void Advance(double delta_seconds);

  double DeltaSeconds() const { return delta_seconds_; }
  double ElapsedSeconds() const { return elapsed_seconds_; }
  std::uint64_t FrameCount() const { return frame_count_; }

 private:
  double delta_seconds_ = 0.0;
  double elapsed_seconds_ = 0.0;
  std::uint64_t frame_count_ = 0;
};

}  // namespace tidebook
