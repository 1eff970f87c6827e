/*
 * Checks particle counts, motion and switches by running a world for simulated seconds and reading
 * the live particles. Most tests pick a rate and a lifetime so that the expected count is simple
 * arithmetic: a lifetime of 100 outlasts every run, so nothing dies and the count is rate times
 * time. No renderer is added, so the simulation has to work without one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// Other properties keep their defaults, so a test sets only what it is about.
class ParticleTest : public testing::Test {
 protected:
  ParticleSystem& Make(float rate, float lifetime) {
    ParticleSystem& ps = world->CreateGameObject("smoke").AddComponent<ParticleSystem>();
    ps.emissionRateOverTime = rate;
    ps.startLifetime = lifetime;
    return ps;
  }
  TestWorld world;
};

TEST_F(ParticleTest, CountsFollowTheRateTheLifetimeAndTheCap) {
  struct Case {
    float rate, lifetime, seconds;
    int max, count;
  } cases[] = {
      {10, 100, 1, 1000, 10},
      {10, 100, 2.5f, 1000, 25},
      {7, 100, 3, 1000, 21},
      // Half a second of life at 30 a second: 15 alive at any time once it has filled up.
      {30, 0.5f, 3, 1000, 15},
      {0, 100, 2, 1000, 0},
      {600, 100, 1, 1000, 600},
      {2000, 100, 1, 1000, 1000},
      {50, 100, 1, 8, 8},
  };
  // Each row gets its own world, so no clock or leftover particles carry over. The cap wins over
  // the rate: 2000 a second stops at 1000, and 50 a second at 8.
  for (const Case& c : cases) {
    TestWorld w;
    ParticleSystem& ps = w->CreateGameObject("p").AddComponent<ParticleSystem>();
    ps.emissionRateOverTime = c.rate;
    ps.startLifetime = c.lifetime;
    ps.maxParticles = c.max;
    w.RunFor(c.seconds);
    EXPECT_EQ(ps.particleCount(), c.count) << c.rate << "/s for " << c.seconds << " s, life " << c.lifetime;
  }
}

TEST_F(ParticleTest, TheRateCanChangeWhileItRuns) {
  ParticleSystem& ps = Make(10, 100);
  world.RunFor(1);
  EXPECT_EQ(ps.particleCount(), 10);
  ps.emissionRateOverTime = 0;
  world.RunFor(1);
  EXPECT_EQ(ps.particleCount(), 10);
  ps.emissionRateOverTime = 40;
  world.RunFor(0.5);
  // The first 10 are still alive, and 40 a second for half a second adds 20.
  EXPECT_EQ(ps.particleCount(), 30);
}

TEST_F(ParticleTest, TheWorldsSwitchStopsEveryParticleAndEveryBurst) {
  ParticleSystem& a = Make(10, 100);
  ParticleSystem& b = Make(20, 100);
  TestWorld other;
  ParticleSystem& elsewhere = other->CreateGameObject("p").AddComponent<ParticleSystem>();
  world.RunFor(1);
  other.RunFor(1);
  ASSERT_EQ(a.particleCount(), 10);

  QualitySettings::Of(*world).particles = false;
  world.Step();
  EXPECT_EQ(a.particleCount(), 0);
  EXPECT_EQ(b.particleCount(), 0);
  // A burst asked for while the switch is off is dropped and not saved up: the count is still 0 a
  // second later, and it is exactly 10 one second after switching on again.
  a.Emit(5);
  world.RunFor(1);
  EXPECT_EQ(a.particleCount(), 0);
  EXPECT_EQ(b.particleCount(), 0);
  other.RunFor(1);
  // This system keeps its default rate and has run for two seconds in its own world.
  EXPECT_EQ(elsewhere.particleCount(), 20) << "another world's switch is its own";

  QualitySettings::Of(*world).particles = true;
  world.RunFor(1);
  EXPECT_EQ(a.particleCount(), 10);
  a.Emit(5);
  // Emit takes effect at once, without a step in between.
  EXPECT_EQ(a.particleCount(), 15);
}

TEST_F(ParticleTest, ANonLoopingSystemEmitsForItsDurationOnly) {
  ParticleSystem& ps = Make(10, 100);
  ps.looping = false;
  ps.duration = 1.5f;
  world.RunFor(4);
  // Only the first 1.5 of the 4 seconds emit, giving 15. Play starts a new duration, and half a
  // second of it adds 5 to the particles still alive.
  EXPECT_EQ(ps.particleCount(), 15);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  world.RunFor(0.5);
  EXPECT_EQ(ps.particleCount(), 20);
}

TEST_F(ParticleTest, ParticlesFlyAlongTheEmittersForwardAndFallUnderGravity) {
  ParticleSystem& ps = Make(10, 100);
  // No spread, so each path is a straight line and the position follows from the age alone: x = 1
  // + 4 x age.
  ps.shapeAngle = 0;
  ps.startSpeed = 4;
  ps.transform().SetPosition({1, 2, 3});
  ps.transform().SetEulerAngles({0, 90, 0});  // forward is +x
  world.RunFor(1);
  ASSERT_EQ(ps.particleCount(), 10);
  for (const Particle& p : ps.particles()) {
    EXPECT_NEAR(p.position.x, 1 + 4 * p.age, 0.01f);
    EXPECT_NEAR(p.position.y, 2, 1e-4f);
    EXPECT_NEAR(p.position.z, 3, 1e-4f);
  }

  ParticleSystem& drops = Make(10, 100);
  drops.startSpeed = 0;
  drops.gravityModifier = 1;
  world.RunFor(2);
  // The front particle is the oldest, since particles are kept in the order they were emitted.
  const Particle& oldest = drops.particles().front();
  // After about 2 seconds the drop is near 19.6. The wide tolerance leaves room for motion
  // computed in steps.
  EXPECT_NEAR(oldest.position.y, -0.5f * 9.81f * oldest.age * oldest.age, 0.3f);
  // The emitter moving on leaves what it emitted behind.
  drops.transform().SetPosition({0, 50, 0});
  world.Step();
  // Had the particles moved along with the emitter, this one would be near y = 30.
  EXPECT_LT(drops.particles().front().position.y, 0.f);
}

TEST_F(ParticleTest, PausedTimeFreezesAndDisablingClears) {
  ParticleSystem& ps = Make(10, 0.5f);
  world.RunFor(1);
  const int before = ps.particleCount();
  const Vector3 where = ps.particles().back().position;
  world->time().SetTimeScale(0);
  world.RunFor(2);
  EXPECT_EQ(ps.particleCount(), before);
  EXPECT_EQ(ps.particles().back().position, where);
  world->time().SetTimeScale(1);
  // Disabling clears straight away, before any step. Enabled again, the system fills up from
  // nothing to 10 x 0.5 = 5.
  ps.SetEnabled(false);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.SetEnabled(true);
  world.RunFor(1);
  EXPECT_EQ(ps.particleCount(), 5);
}

}  // namespace
}  // namespace bw::test
