/*
 * Runs emitters through fixed time steps and checks how many particles they hold, where these are
 * and when they end. Advance emits on schedule only after Play, while Emit adds particles at once
 * without it. Where a count must be exact, the tests give a range equal ends, so that chance has
 * no part in it.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"

namespace dusk {
namespace {

const Mat4 kHere = TRS({1, 2, 3}, kIdentity, kOne3);

TEST(ParticleEmitterTest, RateAndBurstsOverCycles) {
  ParticleSettings s;
  s.rate = 10.0f;
  s.duration = 1.0f;
  s.lifetime = {5.0f, 5.0f};
  s.bursts = {{0.0f, 5}, {0.5f, 3}};
  ParticleEmitter emitter(s);
  emitter.Advance(1.0f, kHere);
  EXPECT_TRUE(emitter.Particles().empty()) << "nothing before Play";
  emitter.Play();
  for (int i = 0; i < 9; ++i) emitter.Advance(0.1f, kHere);
  emitter.Advance(0.05f, kHere);
  // Nine steps of 0.1 s and one of 0.05 s make 0.95 s: 9.5 by rate, and 5 + 3 from the bursts at 0
  // and 0.5 s.
  EXPECT_NEAR(static_cast<float>(emitter.Particles().size()), 9.5f + 5.0f + 3.0f, 1.0f);
  emitter.Advance(1.0f, kHere);  // Into the second cycle, past both of its bursts.
  // Now at 1.95 s: 19.5 by rate and two cycles of 8 in bursts. With 5 s to live, none has died
  // yet.
  EXPECT_NEAR(static_cast<float>(emitter.Particles().size()), 19.5f + 2.0f * 8.0f, 1.0f);
}

TEST(ParticleEmitterTest, OneShotEndsAndParticlesDie) {
  ParticleSettings s;
  s.looping = false;
  s.rate = 0.0f;
  s.bursts = {{0.0f, 4}};
  s.lifetime = {0.5f, 0.5f};
  s.gravity = {0, -10, 0};
  s.speed = {0.0f, 0.0f};
  ParticleEmitter emitter(s);
  emitter.Play();
  emitter.Advance(0.1f, kHere);
  emitter.Advance(0.15f, kHere);
  ASSERT_EQ(emitter.Particles().size(), 4u);
  EXPECT_LT(emitter.Particles()[0].position.y, 2.0f) << "gravity pulls";
  emitter.Advance(1.0f, kHere);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_TRUE(emitter.Particles().empty());
  EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitterTest, EmitAndStopWorkByHandAndRespectTheCap) {
  ParticleSettings s;
  s.maxParticles = 6;
  s.lifetime = {1.0f, 1.0f};
  s.speed = {0.0f, 0.0f};
  ParticleEmitter emitter(s);
  emitter.Emit(4, kHere);
  EXPECT_EQ(emitter.Particles().size(), 4u);
  EXPECT_EQ(emitter.Particles()[0].position, Vec3(1, 2, 3));
  // Four are alive under a cap of 6, so two of these ten fit.
  emitter.Emit(10, kHere);
  EXPECT_EQ(emitter.Particles().size(), 6u);
  emitter.Play();
  emitter.Stop();
  // Half a second is within their 1 s lifetime, so a loss here could only come from Stop.
  emitter.Advance(0.5f, kHere);
  EXPECT_EQ(emitter.Particles().size(), 6u) << "stopping lets them live on";
  emitter.Stop(true);
  EXPECT_TRUE(emitter.Particles().empty());
}

TEST(ParticleEmitterTest, SameSeedSameParticles) {
  ParticleSettings s;
  s.coneAngle = 180.0f;
  s.radius = 0.5f;
  ParticleEmitter a(s), b(s);
  a.Emit(20, kHere);
  b.Emit(20, kHere);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
}

}  // namespace
}  // namespace dusk
