/*
 * Emits, moves and ages particles without drawing them. Step advances those alive, removes the
 * expired, then turns the emission rate into whole particles for Emit, which also serves bursts.
 * The order matters: expired particles free their places under the maximum before new ones are
 * added, and new ones stay where they start until the next step.
 */
#include "engine/anim/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Interpolation.h"

namespace tidebook {

// The rate stays 0, so particles come only from direct calls to Emit. Directions run from -125 to
// -55 degrees, upwards, and the positive gravity pulls them back down.
ParticleSettings ParticleSettings::Spray() {
  ParticleSettings spray;
  spray.max_particles = 160;
  spray.area = {60.0f, 8.0f};
  spray.lifetime_min = 0.5f;
  spray.lifetime_max = 0.9f;
  spray.speed_min = 220.0f;
  spray.speed_max = 420.0f;
  spray.direction_degrees = -90.0f;
  spray.spread_degrees = 70.0f;
  spray.gravity = {0.0f, 900.0f};
  spray.drag = 0.6f;
  spray.size_start = 7.0f;
  spray.size_end = 2.0f;
  spray.colour_start = {246, 241, 228, 230};
  spray.colour_end = {246, 241, 228, 0};
  return spray;
}

ParticleSettings ParticleSettings::Rain(float width) {
  ParticleSettings rain;
  rain.rate_per_second = 90.0f;
  rain.max_particles = 240;
  rain.area = {width, 0.0f};
  rain.lifetime_min = 0.9f;
  rain.lifetime_max = 1.3f;
  rain.speed_min = 700.0f;
  rain.speed_max = 900.0f;
  rain.direction_degrees = 100.0f;
  // 98 to 102 degrees: down and slightly left.
  rain.spread_degrees = 4.0f;
  rain.size_start = 2.0f;
  rain.size_end = 2.0f;
  // Pale streaks read on the night sea and on parchment alike.
  rain.colour_start = {226, 228, 222, 140};
  rain.colour_end = {226, 228, 222, 70};
  // At 700 to 900 units per second a streak is 24.5 to 31.5 units long.
  rain.streak_seconds = 0.035f;
  return rain;
}

ParticleSettings ParticleSettings::Sparks() {
  ParticleSettings sparks;
  sparks.max_particles = 120;
  sparks.area = {6.0f, 6.0f};
  sparks.lifetime_min = 0.25f;
  sparks.lifetime_max = 0.55f;
  sparks.speed_min = 300.0f;
  sparks.speed_max = 650.0f;
  sparks.direction_degrees = -90.0f;
  // A full circle, so the direction above makes no difference.
  sparks.spread_degrees = 360.0f;
  sparks.gravity = {0.0f, 500.0f};
  sparks.drag = 2.5f;
  sparks.size_start = 4.0f;
  sparks.size_end = 1.5f;
  sparks.colour_start = {236, 200, 120, 255};
  sparks.colour_end = {176, 138, 62, 0};
  sparks.streak_seconds = 0.03f;
  return sparks;
}

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::uint32_t seed)
    : settings_(settings), random_(seed) {
  particles_.reserve(static_cast<std::size_t>(std::max(0, settings_.max_particles)));
}

float ParticleSimulation::Uniform(float low, float high) {
  // Draws nothing from the generator, so narrowing a range to a single value shifts the random
  // numbers that follow.
  if (high <= low) return low;
  return std::uniform_real_distribution<float>(low, high)(random_);
}

void ParticleSimulation::Emit(int count) {
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < count; ++i) {
    // Particles over the maximum are dropped, not owed for later.
    if (particles_.size() >= static_cast<std::size_t>(settings_.max_particles)) return;
    Particle particle;
    // The draws run in a fixed order: x, y, angle, speed, lifetime. Changing it changes what a
    // seed produces.
    particle.position = {Uniform(-settings_.area.x, settings_.area.x) * 0.5f,
                         Uniform(-settings_.area.y, settings_.area.y) * 0.5f};
    const float half_spread = settings_.spread_degrees * 0.5f;
    const float angle =
        (settings_.direction_degrees + Uniform(-half_spread, half_spread)) * kDegrees;
    const float speed = Uniform(settings_.speed_min, settings_.speed_max);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particle.lifetime = Uniform(settings_.lifetime_min, settings_.lifetime_max);
    particles_.push_back(particle);
  }
}

void ParticleSimulation::Step(float delta_seconds) {
  if (delta_seconds <= 0.0f) return;
  // Without the floor a long step would reverse the motion: drag 2.5 over 0.5 s gives 1 - 1.25 =
  // -0.25.
  const float keep = std::max(0.0f, 1.0f - settings_.drag * delta_seconds);
  for (Particle& particle : particles_) {
    particle.age += delta_seconds;
    particle.velocity.x = (particle.velocity.x + settings_.gravity.x * delta_seconds) * keep;
    particle.velocity.y = (particle.velocity.y + settings_.gravity.y * delta_seconds) * keep;
    particle.position.x += particle.velocity.x * delta_seconds;
    particle.position.y += particle.velocity.y * delta_seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) {
    emission_debt_ = 0.0f;
    return;
  }
  // Fractions carry over. At 90 per second and steps of 0.02 s, 1.8 are due: one goes out and 0.8
  // stays, so the next step has 2.6 and sends two.
  emission_debt_ += settings_.rate_per_second * delta_seconds;
  const int due = static_cast<int>(emission_debt_);
  emission_debt_ -= static_cast<float>(due);
  Emit(due);
}

float ParticleSimulation::SizeOf(const Particle& particle) const {
  // Capped because this Lerp would run on past the end size.
  return Lerp(settings_.size_start, settings_.size_end, std::min(1.0f, particle.Progress()));
}

Color ParticleSimulation::ColourOf(const Particle& particle) const {
  return Lerp(settings_.colour_start, settings_.colour_end, std::min(1.0f, particle.Progress()));
}

}  // namespace tidebook
