#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/ParticleSimulation.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

namespace tidebook {

// Puts a particle simulation on an object: steps it on game time and draws its particles as
// soft dots or streaks around the object's pivot. Particles move with the object.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleSettings settings, std::uint32_t seed = 1);

  ParticleSimulation& simulation() { return simulation_; }
  void Play() { simulation_.SetEmitting(true); }
  void Stop() { simulation_.SetEmitting(false); }
  void Burst(int count) { simulation_.Emit(count); }

  void Update() override;
  void Draw(const DrawContext& context) override;
  RectF DrawBounds(const RectF& rect) const override;
  bool DrawnPieces(const RectF& rect, std::vector<RectF>& pieces) const override;
  // The bounds hold every particle's full size already.
  bool MaySpill() const override { return false; }
  // Effects never catch the pointer.
  bool HitTest(Vector2, const RectF&) const override { return false; }

 private:
  // Where one particle's dot or streak falls, its size all round.
  RectF ParticleBounds(const Particle& particle) const;
  void AddDot(Vector2 centre, float radius, Color colour);
  void AddStreak(Vector2 tail, Vector2 head, float width, Color colour);

  ParticleSimulation simulation_;
  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tidebook
