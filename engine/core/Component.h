#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace tidebook {

class FrameClock;
class GameObject;

// Behaviour attached to a GameObject. The world calls the hooks: Awake when the component is
// added, OnEnable/OnDisable as it becomes active or inactive, Start before its first Update,
// Update once per frame, OnDestroy when its object goes. Routines it starts stop with it.
class Component {
 public:
  using RoutineId = std::uint64_t;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // What this component shows has changed: its object is drawn again in the next frame.
  void Invalidate();

  // Runs the routine at once up to its first wait, then once per frame until it ends.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class World;

  void StepRoutines(const FrameClock& clock);
  void StepOne(RoutineId id, Routine running, const FrameClock& clock);
  void RefreshEnabledState();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool enable_delivered_ = false;
  bool destroyed_ = false;
  RoutineId next_routine_id_ = 1;
  // The routine being stepped is held outside routines_; a stop during its step marks it.
  RoutineId stepping_id_ = 0;
  bool stepping_stopped_ = false;
  std::vector<std::pair<RoutineId, Routine>> routines_;
};

}  // namespace tidebook
