#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/Routine.h"

namespace tidebook {

// co_await WaitFrames{1}: go on in a later frame.
struct WaitFrames {
  std::uint64_t frames = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const noexcept {
    waiting.promise().resume_frame = Routine::ActiveClock().FrameCount() + frames;
  }
  void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() { return WaitFrames{1}; }

// co_await WaitSeconds{0.5}: go on in the first frame at least this much game time later.
struct WaitSeconds {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const noexcept {
    const FrameClock& clock = Routine::ActiveClock();
    waiting.promise().resume_frame = clock.FrameCount() + 1;
    waiting.promise().resume_time = clock.ElapsedSeconds() + seconds;
  }
  void await_resume() const noexcept {}
};

// co_await WaitUntil{[&]{ return ready; }}: go on in the first later frame where it holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) noexcept {
    waiting.promise().resume_frame = Routine::ActiveClock().FrameCount() + 1;
    waiting.promise().resume_condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace tidebook
