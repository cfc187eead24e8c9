/*
 * Steps a particle simulation on game time and draws it as one untextured triangle mesh. Update
 * moves the particles on; Draw rebuilds the vertex and index lists from the particles alive,
 * through AddDot or AddStreak, in the emitter's own coordinates. The bounds methods work from the
 * same particles, so the tail formula in ParticleBounds has to match the one in Draw.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

namespace {

constexpr int kDotSides = 6;

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint32_t seed)
    : simulation_(settings, seed) {}

void ParticleEmitter::Update() {
  simulation_.Step(static_cast<float>(gameObject().world().clock().DeltaSeconds()));
  // Once emission has stopped and the last particle is gone, the effect asks for no more frames.
  if (simulation_.emitting() || !simulation_.particles().empty()) {
    Invalidate();
    gameObject().world().RequestFrame();
  }
}

void ParticleEmitter::AddDot(Vector2 centre, float radius, Color colour) {
  // Indices count from the start of the shared vertex list, so each dot notes where its own
  // vertices begin.
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({centre, colour, {}});
  for (int i = 0; i < kDotSides; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDotSides;
    vertices_.push_back(
        {{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)},
         colour.WithAlpha(0.35f),  // soft rim
         {}});
  }
  for (int i = 0; i < kDotSides; ++i) {
    // A fan round the centre; the modulo closes it, the last triangle being first, first + 6,
    // first + 1.
    indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % kDotSides});
  }
}

void ParticleEmitter::AddStreak(Vector2 tail, Vector2 head, float width, Color colour) {
  const float dx = head.x - tail.x;
  const float dy = head.y - tail.y;
  const float length = std::hypot(dx, dy);
  // A particle at rest has no direction to divide out, so it becomes a dot as wide as the streak.
  if (length <= 0.0f) {
    AddDot(head, width * 0.5f, colour);
    return;
  }
  // Half the width, at right angles to the travel: from (0, 0) to (0, 10) with width 4 this is
  // (-2, 0).
  const Vector2 side{-dy / length * width * 0.5f, dx / length * width * 0.5f};
  const Color faded = colour.WithAlpha(0.0f);
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({{tail.x + side.x, tail.y + side.y}, faded, {}});
  vertices_.push_back({{head.x + side.x, head.y + side.y}, colour, {}});
  vertices_.push_back({{head.x - side.x, head.y - side.y}, colour, {}});
  vertices_.push_back({{tail.x - side.x, tail.y - side.y}, faded, {}});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

RectF ParticleEmitter::ParticleBounds(const Particle& particle) const {
  // The whole size is used on every side though only half is drawn. Size 4 at (10, 20), velocity
  // (0, 100) and streak 0.03 give a tail at (10, 17) and a box at (6, 13), 8 wide and 11 high.
  const float reach = simulation_.SizeOf(particle);
  const float streak = simulation_.settings().streak_seconds;
  const Vector2 tail{particle.position.x - particle.velocity.x * streak, particle.position.y - particle.velocity.y * streak};
  const float left = std::min(particle.position.x, tail.x) - reach, top = std::min(particle.position.y, tail.y) - reach;
  return {left, top, std::max(particle.position.x, tail.x) + reach - left, std::max(particle.position.y, tail.y) + reach - top};
}

RectF ParticleEmitter::DrawBounds(const RectF& rect) const {
  RectF bounds = rect;
  for (const Particle& particle : simulation_.particles()) bounds = bounds.Union(ParticleBounds(particle));
  return bounds;
}

bool ParticleEmitter::DrawnPieces(const RectF&, std::vector<RectF>& pieces) const {
  for (const Particle& particle : simulation_.particles()) pieces.push_back(ParticleBounds(particle));
  return true;
}

void ParticleEmitter::Draw(const DrawContext& context) {
  const ParticleSettings& settings = simulation_.settings();
  // Clearing keeps the vectors' memory for the next frame.
  vertices_.clear();
  indices_.clear();
  for (const Particle& particle : simulation_.particles()) {
    const Color colour = simulation_.ColourOf(particle).WithAlpha(context.alpha);
    const float size = simulation_.SizeOf(particle);
    if (settings.streak_seconds > 0.0f) {
      const Vector2 tail{particle.position.x - particle.velocity.x * settings.streak_seconds,
                         particle.position.y - particle.velocity.y * settings.streak_seconds};
      AddStreak(tail, particle.position, size, colour);
    } else {
      AddDot(particle.position, size * 0.5f, colour);
    }
  }
  context.renderer.DrawMesh(nullptr, vertices_, indices_, context.transform);
}

}  // namespace tidebook
