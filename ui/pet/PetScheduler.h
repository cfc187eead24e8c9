#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ui/frame/CallbackList.h"
#include "ui/pet/ePetState.h"

namespace tidebook {

class PetController;

// When the selected pet shows itself: after a quiet interval it tries every so often to appear,
// plays its animation once and goes quiet again. One schedule at a time; nothing is saved.
class PetScheduler : public Component {
 public:
  PetController* pet_ctrl = nullptr;
  CallbackList on_hide_handler;
  CallbackList on_show_handler;

  float Cur_Time() const { return cur_time_; }
  ePetState State() const { return state_; }

  // The figure to schedule; none stops the schedule. A new figure first tries to appear.
  void Resister(PetController* ctrl);
  // The pet was tapped: hidden at once, and a new quiet interval begins.
  void Click();
  // Forgets the figure and stops (every page change).
  void Clear();
  bool IsRunning() const { return IsRoutineRunning(schedule_); }

 private:
  void Restart();
  Routine loop_schedule();
  Routine play_interval();
  Routine play_wait();
  Routine play_show();

  float cur_time_ = 0.0f;
  ePetState state_ = ePetState::Interval;
  RoutineId schedule_ = 0;
};

}  // namespace tidebook
