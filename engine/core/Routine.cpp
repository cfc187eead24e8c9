/*
 * Drives nested coroutines: Step enters at the outermost handle, and StepHandle descends the child
 * chain to the innermost one, whose wait decides whether anything runs. When a child finishes, its
 * frame is destroyed and its parent resumes in the same step. The clock is published only while a
 * step runs, for the waits to read.
 */
#include "engine/core/Routine.h"

#include "engine/core/FrameClock.h"

namespace tidebook {

namespace {
const FrameClock* active_clock = nullptr;
const FrameClock idle_clock;
}  // namespace

const FrameClock& Routine::ActiveClock() { return active_clock ? *active_clock : idle_clock; }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

double Routine::WakeTime() const {
  if (Done()) return 0.0;
  Handle waiting = handle_;
  while (waiting.promise().child) waiting = waiting.promise().child;
  const promise_type& promise = waiting.promise();
  if (promise.resume_condition || !promise.started) return 0.0;
  return promise.resume_time;
}

void Routine::Step(const FrameClock& clock) {
  if (!handle_ || handle_.done()) return;
  // The outer clock is put back on both exits, so a Step made from inside another routine's step
  // does not disturb it.
  const FrameClock* outer = std::exchange(active_clock, &clock);
  try {
    StepHandle(handle_, clock);
  } catch (...) {
    active_clock = outer;
    throw;
  }
  active_clock = outer;
}

// Returns true when the handle has finished.
bool Routine::StepHandle(Handle handle, const FrameClock& clock) {
  promise_type& promise = handle.promise();
  if (promise.started) {
    if (promise.child) {
      if (!StepHandle(promise.child, clock)) return false;
      promise.child.destroy();
      promise.child = {};
    } else {
      if (clock.FrameCount() < promise.resume_frame) return false;
      if (clock.ElapsedSeconds() < promise.resume_time) return false;
      if (promise.resume_condition && !promise.resume_condition()) return false;
    }
  }
  // Old waits are cleared before resuming, because the next co_await writes its own into this
  // promise during the resume.
  promise.started = true;
  promise.resume_frame = 0;
  promise.resume_time = 0.0;
  promise.resume_condition = nullptr;
  handle.resume();
  // A child's failure leaves through the stepping calls to Step's caller; a try block in the
  // awaiting coroutine does not see it.
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  // A child that has just been awaited starts at once, in the same step.
  if (!handle.done() && promise.child && !promise.child.promise().started) {
    if (StepHandle(promise.child, clock)) {
      promise.child.destroy();
      promise.child = {};
      return StepHandle(handle, clock);
    }
  }
  return handle.done();
}

}  // namespace tidebook
