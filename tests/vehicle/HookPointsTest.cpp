/*
 * Checks that subclasses of the controller and wheel get their hooks called at the right rate and
 * moment, and that what they change reaches the physics. HookedCar and HookedWheel count calls and
 * hold switches that tests set. Hooked puts them into the fixture's options, so the truck is built
 * from them and the casts back from the base types hold. A test sets a switch or an input, steps
 * the truck and reads counters, wheel colliders or motion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TruckFixture.h"
#include "vehicle/ZVC_GroundMaterials.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace bw::test {
namespace {

using vehicle::ZVC_CarController;
using vehicle::ZVC_TruckBuilder;
using vehicle::ZVC_Wheel;

// A game-side controller and wheel that record every hook and can change what they pass on.
class HookedCar : public ComponentOf<HookedCar, ZVC_CarController> {
 public:
  int engineUpdates = 0, frames = 0, collisions = 0;
  float stepSeen = 0.f;
  std::vector<int> shifts;
  bool disableDrive = false;

 protected:
  void OnEngineUpdateStart(float dt) override {
    ++engineUpdates;
    stepSeen = dt;
    // Zeroed on every engine update, which works only as long as the controller derives the drive
    // torque after this hook.
    if (disableDrive) engineTorque = 0.f;
  }
  void OnFrameUpdateStart() override { ++frames; }
  Routine ChangingGear(int gear) override {
    shifts.push_back(gear);
    // The base routine makes the change itself; without awaiting it the call would be recorded but
    // the gear would stay.
    co_await ZVC_CarController::ChangingGear(gear);
  }
  void OnCollisionFeedback(Collision& collision) override {
    ++collisions;
    ZVC_CarController::OnCollisionFeedback(collision);
  }
};

class HookedWheel : public ComponentOf<HookedWheel, ZVC_Wheel> {
 public:
  int frictionUpdates = 0, frameStarts = 0;
  float stepSeen = 0.f, stiffnessSeen = -1.f;
  bool neutral = false;      // rolls free whatever the engine does
  // Any negative value means unset, so 0 can still force the brakes off.
  float parkingBrake = -1.f;  // replaces every brake application when set

 protected:
  void OnFrameStart() override { ++frameStarts; }
  void OnBeforeFrictionUpdate(float dt) override {
    ++frictionUpdates;
    stepSeen = dt;
    stiffnessSeen = forwardStiffness();
  }
  // A tiny torque rather than zero lets a test tell the replaced value from a wheel that was given
  // none.
  void ApplyMotorTorque(float torque) override { ZVC_Wheel::ApplyMotorTorque(neutral ? 0.01f : torque); }
  void ApplyBrakeTorque(float torque) override {
    ZVC_Wheel::ApplyBrakeTorque(parkingBrake >= 0.f ? parkingBrake : torque);
  }
};

TruckOptions Hooked(TruckOptions options = {}) {
  options.build = [](World& w, Vector3 p, Quaternion q) -> ZVC_CarController& {
    return ZVC_TruckBuilder::BuildTruck<HookedCar, HookedWheel>(w, p, q);
  };
  return options;
}

class HookPointsTest : public testing::Test {
 protected:
  HookedCar& car() { return static_cast<HookedCar&>(f.car()); }
  std::vector<HookedWheel*> wheels() {
    std::vector<HookedWheel*> out;
    for (auto* w : f.wheels()) out.push_back(static_cast<HookedWheel*>(w));
    return out;
  }
  TruckFixture f{Hooked()};
};

TEST_F(HookPointsTest, PhysicsStepHooksRunPerStepAndFrameHooksPerFrame) {
  // The constructor has already run a step, so only differences count. The first wheel's counts
  // are the baseline for all, which needs every wheel to be called equally often.
  const int engineBefore = car().engineUpdates, framesBefore = car().frames;
  const int frictionBefore = wheels()[0]->frictionUpdates, startsBefore = wheels()[0]->frameStarts;
  f.w.Step(60, 1.0 / 60.0);  // one second: 60 frames, 50 physics steps
  EXPECT_EQ(car().engineUpdates - engineBefore, 50);
  EXPECT_EQ(car().frames - framesBefore, 60);
  EXPECT_FLOAT_EQ(car().stepSeen, 0.02f);
  for (HookedWheel* w : wheels()) {
    EXPECT_EQ(w->frictionUpdates - frictionBefore, 50) << w->name();
    EXPECT_EQ(w->frameStarts - startsBefore, 60) << w->name();
    EXPECT_FLOAT_EQ(w->stepSeen, 0.02f) << w->name();
  }
}

TEST_F(HookPointsTest, EngineUpdateHookComesBeforeTheDriveTorque) {
  car().disableDrive = true;
  car().gasInput = 1.f;
  f.RunFor(2.0);
  EXPECT_EQ(car().driveTorque(), 0.f);
  EXPECT_LT(f.car().speed, 0.5f);
}

TEST_F(HookPointsTest, AutomaticGearboxShiftsThroughTheGearChangeHook) {
  // The loop ends at 20 s of game time at the latest, so a truck that stays too slow cannot hang
  // the test.
  car().gasInput = 1.f;
  while (f.car().speed < 16.f && f.w->time().time() < 20.f) f.Step();
  EXPECT_EQ(car().shifts, std::vector<int>{1});
  EXPECT_EQ(f.car().currentGear, 1);
}

TEST_F(HookPointsTest, MotorTorqueHookDecidesWhatTheWheelsGet) {
  for (HookedWheel* w : wheels()) w->neutral = true;
  car().gasInput = 1.f;
  f.RunFor(3.0);
  // The controller's own torque is still large, so it is the wheel's hook that keeps the truck
  // from driving off.
  EXPECT_GT(std::fabs(car().driveTorque()), 1000.f) << "the engine still pulls";
  for (HookedWheel* w : wheels()) EXPECT_FLOAT_EQ(w->wheelCollider->motorTorque, 0.01f) << w->name();
  EXPECT_LT(f.car().speed, 0.5f);
}

TEST(HookPointsSlopeTest, BrakeTorqueHookCanHoldTheTruckWithThePedalUp) {
  TruckOptions options = Hooked();
  options.slopeDegrees = 15.f;
  TruckFixture f(options);
  for (auto* w : f.wheels()) static_cast<HookedWheel*>(w)->parkingBrake = 20000.f;
  f.car().brakeInput = 0.f;
  // The first second lets the truck settle on its springs, so that movement does not count as
  // rolling.
  f.RunFor(1.0);
  const float start = f.Travelled();
  f.RunFor(5.0);
  for (auto* w : f.wheels()) EXPECT_FLOAT_EQ(w->wheelCollider->brakeTorque, 20000.f) << w->name();
  EXPECT_LT(std::fabs(f.Travelled() - start), 0.05f);
}

TEST(HookPointsGroundTest, FrictionHookSeesTheGripOfTheGroundUnderTheWheel) {
  for (const char* ground : {"", "Mud"}) {
    TruckOptions options = Hooked();
    options.groundMaterial = ground;
    TruckFixture f(options);
    // Set for both grounds, but only the second uses the material; the default surface must still
    // read 1.
    vehicle::ZVC_GroundMaterials::Instance(*f.w).Set({"Mud", 0.3f, 0.5f, 1.f, {}, {}});
    f.Step(3);
    for (auto* w : f.wheels())
      EXPECT_FLOAT_EQ(static_cast<HookedWheel*>(w)->stiffnessSeen, *ground ? 0.3f : 1.f) << w->name() << " on '" << ground << "'";
  }
}

// A wall across the road `gap` metres ahead of the truck's nose.
void AddWall(TruckFixture& f, float gap) {
  GameObject& wall = f.w->CreateGameObject("Wall");
  // The near face lies at 3.7 + gap: with a gap of 20 the centre is at 24.2 and, the wall being 1
  // m thick, the face at 23.7.
  wall.transform().SetPosition({0.f, 0.f, 3.7f + gap + 0.5f});
  auto& box = wall.AddComponent<BoxCollider>();
  box.SetSize({10.f, 4.f, 1.f});
  // Raised by half its height, so the box stands on y = 0.
  box.SetCenter({0.f, 2.f, 0.f});
}

TEST(HookPointsCollisionTest, CollisionFeedbackOnlyForHardHits) {
  struct Case {
    float gap, gas;
    bool hard;
  } cases[] = {{20.f, 1.f, true}, {1.5f, 0.1f, false}};
  for (const auto& c : cases) {
    TruckFixture f(Hooked());
    AddWall(f, c.gap);
    f.car().gasInput = c.gas;
    f.RunFor(6.0);
    auto& car = static_cast<HookedCar&>(f.car());
    // Allows half a metre short of contact: for a gap of 20, z above 19.5 puts the nose past 23.2.
    // Without this check the soft case could pass with a truck that never moved.
    EXPECT_GT(f.car().transform().position().z, c.gap - 0.5f) << "it reached the wall";
    if (c.hard)
      EXPECT_GE(car.collisions, 1);
    else
      EXPECT_EQ(car.collisions, 0);
  }
}

}  // namespace
}  // namespace bw::test
