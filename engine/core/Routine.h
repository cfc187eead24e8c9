#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tidebook {

class FrameClock;

// A resumable sequence advanced once per frame by its owning component (see RoutineWaits.h for
// what it can wait on). Starting a routine runs it at once up to its first wait.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // What the routine waits for before it may go on; all empty means "go on now".
    std::uint64_t resume_frame = 0;
    double resume_time = 0.0;
    std::function<bool()> resume_condition;
    Handle child;
    std::exception_ptr failure;
    bool started = false;

    // A routine stopped while it waits on another takes that one with it.
    ~promise_type() {
      if (child) child.destroy();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // The game time at which the routine waits to go on, or 0 when it wants the next frame (a
  // frame count or a condition, which is asked every frame).
  double WakeTime() const;

  // Resumes the routine (or the routine it waits on) when its wait is over. Rethrows a failure.
  void Step(const FrameClock& clock);

  // Awaiting another routine runs it inside this one until it ends.
  bool await_ready() const noexcept { return Done(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) noexcept {
    waiting.promise().child = std::exchange(handle_, {});
  }
  void await_resume() const noexcept {}

  // The clock of the step being run; waits read it to know when they were entered.
  static const FrameClock& ActiveClock();

 private:
  static bool StepHandle(Handle handle, const FrameClock& clock);

  Handle handle_;
};

}  // namespace tidebook
