/*
 * Steps particle simulations by sixtieths of a second and checks their counts, directions and
 * age-driven looks. Positive y points down, so a rising particle has a negative velocity.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSimulation.h"

namespace tidebook {
namespace {

TEST(ParticleSimulation, BurstRisesFallsAndDies) {
  ParticleSimulation spray(ParticleSettings::Spray(), 7);
  spray.Emit(500);
  EXPECT_EQ(spray.particles().size(), 160u);  // capped at the maximum alive
  for (const Particle& p : spray.particles()) EXPECT_LT(p.velocity.y, 0.0f);  // thrown up
  // Twenty steps are a third of a second, when some particles must still live. The sixty that
  // follow bring the total to about 1.33 seconds, by which time the whole burst must have died.
  for (int i = 0; i < 20; ++i) spray.Step(1.0f / 60.0f);
  ASSERT_FALSE(spray.particles().empty());
  for (int i = 0; i < 60; ++i) spray.Step(1.0f / 60.0f);
  EXPECT_TRUE(spray.particles().empty());
}

TEST(ParticleSimulation, RainFallsAtItsRateAndIsReproducible) {
  ParticleSimulation a(ParticleSettings::Rain(800.0f), 3);
  ParticleSimulation b(ParticleSettings::Rain(800.0f), 3);
  a.SetEmitting(true);
  b.SetEmitting(true);
  for (int i = 0; i < 30; ++i) {
    a.Step(1.0f / 60.0f);
    b.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(a.particles().size(), 45u);  // 90 a second for half a second
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (std::size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_FLOAT_EQ(a.particles()[i].position.x, b.particles()[i].position.x);
    EXPECT_GT(a.particles()[i].velocity.y, 0.0f);
  }
}

TEST(ParticleSimulation, ColourAndSizeFollowAge) {
  ParticleSimulation sparks(ParticleSettings::Sparks());
  sparks.Emit(1);
  const Particle young = sparks.particles().front();
  EXPECT_EQ(sparks.ColourOf(young).a, 255);
  EXPECT_FLOAT_EQ(sparks.SizeOf(young), 4.0f);
  // Ageing a copy by hand reaches the exact end of life, where alpha is 0, without stepping the
  // simulation.
  Particle old = young;
  old.age = old.lifetime;
  EXPECT_EQ(sparks.ColourOf(old).a, 0);
  EXPECT_FLOAT_EQ(sparks.SizeOf(old), 1.5f);
}

}  // namespace
}  // namespace tidebook
