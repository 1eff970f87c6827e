/*
 * Tests how the truck and the ground act on each other: holding or sliding on a braked slope,
 * climbing, wheels that shrink while loaded, and tyres pushing a movable deck. Each case builds
 * its own fixture, lets it run and compares positions, speeds or forces. Travelled() is measured
 * along the slope, so a negative change means sliding back down. The deck test checks momentum,
 * which must balance because the ice under the deck gives no grip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TruckFixture.h"
#include "vehicle/ZVC_GroundMaterials.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace bw::test {
namespace {

using vehicle::ZVC_TruckBuilder;
using vehicle::ZVC_WheelType;

// Mud as the levels have it: a third of the forward grip, half the sideways.
void AddMud(TruckFixture& f) { vehicle::ZVC_GroundMaterials::Instance(*f.w).Set({"Mud", 0.3f, 0.5f, 1.f, {}, {}}); }

TEST(TruckGroundTest, BrakedOnASlopeFirmGroundHoldsAndMudSlides) {
  struct Case {
    float slope;
    const char* ground;
    bool trailer;
    bool holds;
  } cases[] = {
      {15.f, "", false, true},
      {15.f, "", true, true},
      {20.f, "", true, true},
      {20.f, "Mud", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slope) + " degrees, ground '" + c.ground + "'" + (c.trailer ? ", trailer" : ""));
    TruckOptions options;
    options.slopeDegrees = c.slope;
    options.groundMaterial = c.ground;
    options.trailer = c.trailer;
    TruckFixture f(options);
    // The entry is added in each case, but a ground with no name does not match it, so stiffness
    // stays at 1 there and becomes 0.3 on mud.
    AddMud(f);
    f.car().brakeInput = 1.f;
    f.RunFor(1.0);
    const float expected = std::string(c.ground) == "Mud" ? 0.3f : 1.f;
    for (auto* wheel : f.wheels()) EXPECT_FLOAT_EQ(wheel->forwardStiffness(), expected) << wheel->name();
    // Taken after a second on the brake, so the first settling on the springs is not counted as
    // drift.
    const float start = f.Travelled();
    f.RunFor(10.0);
    const float drift = f.Travelled() - start;
    if (c.holds)
      EXPECT_LT(std::fabs(drift), 0.05f);
    else
      EXPECT_LT(drift, -1.f);
  }
}

TEST(TruckGroundTest, ClimbsFifteenDegreesInFirstGear) {
  struct Case {
    ZVC_WheelType drive;
    bool extraAxleDriven;
    bool trailer;
    float atLeast;  // km/h after 10 s
  } cases[] = {
      {ZVC_WheelType::RWD, false, false, 5.f},
      {ZVC_WheelType::AWD, true, true, 8.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trailer ? "all wheels, with trailer" : "rear wheels, truck alone");
    TruckOptions options;
    options.slopeDegrees = 15.f;
    options.trailer = c.trailer;
    TruckFixture f(options);
    // The drive choice is made after the fixture is built and before its first step here. Rear
    // drive pulls the truck alone; with the trailer, the extra axle drives as well.
    f.car()._wheelTypeChoise = c.drive;
    f.car().applyEngineTorqueToExtraRearWheelColliders = c.extraAxleDriven;
    f.car().gasInput = 1.f;
    f.RunFor(10.0);
    EXPECT_EQ(f.car().currentGear, 0);
    EXPECT_GT(f.car().speed, c.atLeast);
    // More than 10 m in 10 s, so the truck must have climbed steadily and not just gained speed at
    // the end.
    EXPECT_GT(f.Travelled(), 10.f);
  }
}

TEST(TruckGroundTest, ShrinkingWheelsLowerTheChassisSmoothly) {
  // The radius falls to 1/3.2, or 31.25 percent, so hub and chassis have 68.75 percent of the
  // original radius to come down.
  const float from = ZVC_TruckBuilder::kWheelRadius, to = from / 3.2f;
  struct Case {
    const char* name;
    bool allWheels;
    float gas;
  } cases[] = {{"all wheels, standing", true, 0.f}, {"front-left wheel, standing", false, 0.f},
               {"all wheels, driving", true, 0.3f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TruckFixture f;
    f.RunFor(1.0);
    f.car().gasInput = c.gas;
    WheelCollider& frontLeft = *f.car().FrontLeftWheelCollider->wheelCollider;
    Vector3 hubBefore;
    Quaternion spin;
    frontLeft.GetWorldPose(hubBefore, spin);
    const float heightBefore = Vector3::Dot(hubBefore, Vector3::up());
    const float bodyBefore = f.car().transform().position().y;
    float worstSpin = 0.f, worstRise = 0.f;
    const int steps = 150;  // 3 s
    for (int i = 1; i <= steps; ++i) {
      // Shrinks in a straight line: step 75 of 150 is halfway, and step 150 lands on the final
      // radius. Changing it all at once would drop the truck instead of lowering it.
      const float r = from + (to - from) * static_cast<float>(i) / steps;
      for (auto* wheel : f.wheels())
        if (c.allWheels || wheel == f.car().FrontLeftWheelCollider.get()) wheel->wheelCollider->radius = r;
      f.Step();
      worstSpin = std::max(worstSpin, f.body().angularVelocity().magnitude());
      worstRise = std::max(worstRise, std::fabs(f.body().velocity().y));
      // Checked in each step, since a wheel that left the ground for a moment could be back on it
      // by the end.
      for (auto* wheel : f.wheels()) ASSERT_TRUE(wheel->wheelCollider->isGrounded()) << wheel->name() << " step " << i;
    }
    f.RunFor(2.0);
    Vector3 hubAfter;
    frontLeft.GetWorldPose(hubAfter, spin);
    // The hub comes down by what the radius lost; the suspension still carries the same load.
    EXPECT_NEAR(heightBefore - Vector3::Dot(hubAfter, Vector3::up()), from - to, 0.05f);
    // With one wheel shrunk, the chassis tilts and its origin does not drop by the full amount, so
    // only the hub is checked in that case.
    if (c.allWheels) {
      EXPECT_NEAR(bodyBefore - f.car().transform().position().y, from - to, 0.02f);
    }
    EXPECT_NEAR(f.TotalSuspensionForce(), f.Weight(), 0.02f * f.Weight());
    EXPECT_LT(worstSpin, 0.2f);
    EXPECT_LT(worstRise, 0.3f);  // the radius goes at 0.13 m/s
  }
}

TEST(TruckGroundTest, TyresPushADynamicGroundBackAsHardAsTheyPushTheTruck) {
  TruckFixture f;
  // A loose deck on ice under the truck: whatever drives the truck forward drives the deck back.
  auto ice = std::make_shared<PhysicMaterial>("Ice", 0.f, 0.f);
  // The usual ground is switched off because the rink takes its place, with its top at y 0. The
  // deck fills 0 to 0.5 above it, which is why the truck is raised by 0.5 further down.
  f.ground->SetActive(false);
  GameObject& rink = f.w->CreateGameObject("Rink");
  auto& rinkBox = rink.AddComponent<BoxCollider>();
  rinkBox.SetSize({60.f, 2.f, 100.f});
  rinkBox.SetCenter({0.f, -1.f, 0.f});
  rinkBox.SetSharedMaterial(ice);
  GameObject& deck = f.w->CreateGameObject("Deck");
  auto& deckBody = deck.AddComponent<Rigidbody>();
  deckBody.SetMass(30000.f);
  auto& deckBox = deck.AddComponent<BoxCollider>();
  deckBox.SetSize({12.f, 0.5f, 40.f});
  deckBox.SetCenter({0.f, 0.25f, 0.f});
  deckBox.SetSharedMaterial(ice);
  f.body().SetPosition(f.body().position() + Vector3{0.f, 0.5f, 0.f});
  f.RunFor(2.0);
  // The deck must be at rest before the throttle opens, or momentum left from the landing would
  // upset the balance.
  ASSERT_LT(deckBody.velocity().magnitude(), 0.05f);
  f.car().gasInput = 0.3f;
  f.RunFor(2.0);
  const float truckMomentum = f.body().mass() * f.body().velocity().z;
  const float deckMomentum = deckBody.mass() * deckBody.velocity().z;
  EXPECT_GT(f.body().velocity().z, 1.f);
  EXPECT_LT(deckBody.velocity().z, -0.5f);
  // The sum may be off by 5 percent of the truck's share. With the deck at -0.5 m/s, its momentum
  // is -15,000 kg m/s, so the truck's must lie between about 14,290 and 15,790.
  EXPECT_NEAR(truckMomentum + deckMomentum, 0.f, 0.05f * truckMomentum);
}

}  // namespace
}  // namespace bw::test
