#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"

namespace tidebook {

// What an emitter throws out. Positions are relative to the emitter, in canvas units with y
// pointing down; angles are degrees, 0 pointing right and 90 pointing down.
struct ParticleSettings {
  float rate_per_second = 0.0f;   // continuous emission while emitting
  int max_particles = 256;
  Vector2 area;                   // particles start anywhere in this box around the emitter
  float lifetime_min = 1.0f, lifetime_max = 1.0f;
  float speed_min = 0.0f, speed_max = 0.0f;
  float direction_degrees = -90.0f;
  float spread_degrees = 0.0f;    // full width of the cone of directions
  Vector2 gravity;                // units per second squared
  float drag = 0.0f;              // fraction of velocity lost per second
  float size_start = 4.0f, size_end = 4.0f;
  Color colour_start{255, 255, 255, 255};
  Color colour_end{255, 255, 255, 0};
  // Drawn as a streak along the velocity, this many seconds of travel long (0: a dot).
  float streak_seconds = 0.0f;

  // Sea spray: a white burst thrown up and falling back.
  static ParticleSettings Spray();
  // Rain over a wide strip, falling slanted as streaks.
  static ParticleSettings Rain(float width);
  // Brass-coloured sparks, fast and short-lived, slowed by the air.
  static ParticleSettings Sparks();
};

struct Particle {
  Vector2 position;
  Vector2 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;

  float Progress() const { return lifetime <= 0.0f ? 1.0f : age / lifetime; }
};

// The emitter's physics, with nothing of drawing: emission, motion, ageing. Its own seeded
// generator keeps a run reproducible.
class ParticleSimulation {
 public:
  explicit ParticleSimulation(ParticleSettings settings, std::uint32_t seed = 1);

  void SetEmitting(bool emitting) { emitting_ = emitting; }
  bool emitting() const { return emitting_; }
  // Throws out a number of particles at once (a burst), up to the maximum alive.
  void Emit(int count);
  void Step(float delta_seconds);
  void Clear() { particles_.clear(); }

  const ParticleSettings& settings() const { return settings_; }
  const std::vector<Particle>& particles() const { return particles_; }
  float SizeOf(const Particle& particle) const;
  Color ColourOf(const Particle& particle) const;

 private:
  float Uniform(float low, float high);

  ParticleSettings settings_;
  std::mt19937 random_;
  std::vector<Particle> particles_;
  float emission_debt_ = 0.0f;
  bool emitting_ = false;
};

}  // namespace tidebook
