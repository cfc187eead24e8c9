/*
 * Delivers enable and disable hooks and runs a component's routines. RefreshEnabledState compares
 * the wanted state with the last one delivered, so repeated calls are harmless. A routine lives in
 * routines_ between steps; StepOne holds it alone while it runs and puts it back only if it is
 * unfinished and was not stopped.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

void Component::Invalidate() {
  if (owner_) owner_->MarkChanged();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshEnabledState();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::RefreshEnabledState() {
  const bool should_be_enabled = IsActiveAndEnabled();
  if (should_be_enabled && !enable_delivered_) {
    // The flag changes before the hook runs, so a hook that switches the component again re-enters
    // with the right state and is not delivered twice.
    enable_delivered_ = true;
    OnEnable();
  } else if (!should_be_enabled && enable_delivered_) {
    enable_delivered_ = false;
    // An inactive component's routines end, as they would if it were destroyed.
    StopAllRoutines();
    OnDisable();
  }
}

Component::RoutineId Component::StartRoutine(Routine routine) {
  if (!routine.Valid() || !IsActiveAndEnabled()) return 0;
  const RoutineId id = next_routine_id_++;
  // The first step happens inside this call, so a routine that never waits is already over when
  // its id is returned.
  StepOne(id, std::move(routine), owner_->world().clock());
  return id;
}

void Component::StepOne(RoutineId id, Routine running, const FrameClock& clock) {
  // A step may itself start a routine and so nest another StepOne; the outer step's id and stop
  // mark are saved here and put back afterwards, even on an exception.
  const RoutineId outer_id = std::exchange(stepping_id_, id);
  const bool outer_stopped = std::exchange(stepping_stopped_, false);
  auto restore = [&] {
    stepping_id_ = outer_id;
    stepping_stopped_ = outer_stopped;
  };
  try {
    running.Step(clock);
  } catch (...) {
    restore();
    throw;
  }
  const bool keep = !running.Done() && !destroyed_ && !stepping_stopped_;
  restore();
  if (keep) routines_.emplace_back(id, std::move(running));
}

void Component::StopRoutine(RoutineId id) {
  if (id != 0 && id == stepping_id_) stepping_stopped_ = true;
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [id](const auto& entry) { return entry.first == id; });
  if (it == routines_.end()) return;
  // Destroying a routine may run destructors that stop others: take it out first.
  Routine stopped = std::move(it->second);
  routines_.erase(it);
}

void Component::StopAllRoutines() {
  if (stepping_id_ != 0) stepping_stopped_ = true;
  std::vector<std::pair<RoutineId, Routine>> stopped = std::move(routines_);
  // A moved-from vector is not promised to be empty. The stopped routines die at the end of the
  // scope, when the list no longer holds them.
  routines_.clear();
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const auto& entry) { return entry.first == id; });
}

void Component::StepRoutines(const FrameClock& clock) {
  // Steps can add or remove entries, so the pass walks a copy of the ids: a routine stopped
  // meanwhile is not found, and one started meanwhile has had its first step and waits for the
  // next pass.
  std::vector<RoutineId> ids;
  ids.reserve(routines_.size());
  for (const auto& entry : routines_) ids.push_back(entry.first);
  for (RoutineId id : ids) {
    if (destroyed_ || !IsActiveAndEnabled()) return;
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == routines_.end()) continue;
    Routine running = std::move(it->second);
    routines_.erase(it);
    StepOne(id, std::move(running), clock);
  }
  if (destroyed_ || routines_.empty()) return;
  // What the routines wait for tells the frame loop whether it may sleep, and how long.
  World& world = gameObject().world();
  for (const auto& entry : routines_) {
    const double wake = entry.second.WakeTime();
    // One routine already due needs a frame now, which makes the remaining wake times irrelevant.
    if (wake <= clock.ElapsedSeconds()) {
      world.RequestFrame();
      return;
    }
    world.RequestWakeAt(wake);
  }
}

}  // namespace tidebook
