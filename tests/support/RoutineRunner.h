#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

// Owns routines in a test world and ticks frames until a condition holds. Frames are real
// time apart only as far as a network peer on another thread needs them to be.
class RoutineRunner {
 public:
  RoutineRunner() : host_(world_.CreateObject("routine-host").AddComponent<Component>()) {}

  void Start(Routine routine) { host_.StartRoutine(std::move(routine)); }

  int TickUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int frames = 0;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("routine never finished");
      world_.Tick(1.0 / 60.0);
      ++frames;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return frames;
  }

  World& world() { return world_; }

 private:
  World world_;
  Component& host_;
};

}  // namespace tidebook
