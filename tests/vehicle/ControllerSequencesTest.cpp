#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_Settings.h"
#include "vehicle/ZVC_UIController.h"

namespace bw::vehicle {
namespace {

// A controller on its own, without body or wheels: its sequences and inputs need neither. The
// automatic gearbox stays out of the way (standing still, it would shift down).
class ControllerSequencesTest : public testing::Test {
 protected:
  ControllerSequencesTest() : car(w->CreateGameObject("Truck").AddComponent<ZVC_CarController>()) {
    ZVC_Settings::Instance(*w).useAutomaticGear = false;
    w.Step();
  }
  test::TestWorld w;
  ZVC_CarController& car;
};

TEST_F(ControllerSequencesTest, EffectiveThrottle) {
  struct Case {
    float fuel;
    bool changing, cut;
    float gas, expected;
  } cases[] = {
      {1.f, false, false, 0.6f, 0.6f},  {1.f, false, false, 1.7f, 1.f},   {1.f, false, false, -0.2f, 0.f},
      {0.25f, false, false, 1.f, 0.f},  {0.26f, false, false, 1.f, 1.f}, {1.f, true, false, 1.f, 0.f},
      {1.f, false, true, 1.f, 0.f},
  };
  for (const auto& c : cases) {
    car.fuelInput = c.fuel;
    car.changingGear = c.changing;
    car.cutGas = c.cut;
    car.gasInput = c.gas;
    EXPECT_FLOAT_EQ(car.EffectiveThrottle(), c.expected)
        << "fuel " << c.fuel << " changing " << c.changing << " cut " << c.cut << " gas " << c.gas;
  }
}

TEST_F(ControllerSequencesTest, GearChangeTakesTheShiftDelayInScaledTime) {
  EXPECT_TRUE(car.engineRunning);
  car.gasInput = 1.f;
  car.ShiftTo(2);
  EXPECT_TRUE(car.changingGear);
  EXPECT_EQ(car.EffectiveThrottle(), 0.f);
  car.ShiftTo(4);  // ignored: one change at a time
  w.RunFor(0.3);
  EXPECT_EQ(car.currentGear, 0);
  // Paused, the change waits.
  w->time().SetTimeScale(0.f);
  w.RunFor(1.0);
  EXPECT_TRUE(car.changingGear);
  w->time().SetTimeScale(1.f);
  w.RunFor(0.1);
  EXPECT_FALSE(car.changingGear);
  EXPECT_EQ(car.currentGear, 2);
  EXPECT_EQ(car.direction, 1);
  car.ShiftTo(-1);
  w.RunFor(0.4);
  EXPECT_EQ(car.currentGear, 0);
  EXPECT_EQ(car.direction, -1);
}

TEST_F(ControllerSequencesTest, StartSequenceRunsTheEngineAfterASecond) {
  car.KillEngine();
  EXPECT_FALSE(car.engineRunning);
  EXPECT_EQ(car.fuelInput, 0.f);
  car.StartEngine();
  EXPECT_TRUE(car.engineStarting);
  w.RunFor(0.9);
  EXPECT_FALSE(car.engineRunning);
  w.RunFor(0.2);
  EXPECT_TRUE(car.engineRunning);
  EXPECT_EQ(car.fuelInput, 1.f);
  EXPECT_TRUE(car.engineStarting);
  w.RunFor(1.0);
  EXPECT_FALSE(car.engineStarting);
}

TEST_F(ControllerSequencesTest, PedalsKeysOrCodeDriveTheInputs) {
  // Nothing on screen and no key: whatever code set stays.
  car.gasInput = 0.7f;
  w.RunFor(0.5);
  EXPECT_FLOAT_EQ(car.gasInput, 0.7f);

  // A key takes the pedal over, and gives it back to rest when released.
  w->input().QueueKeyDown("w");
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.gasInput, 1.f);
  w->input().QueueKeyUp("w");
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.gasInput, 0.f);

  // An on-screen pedal wins over both; steering buttons steer.
  auto& brake = w->CreateGameObject("Brake").AddComponent<ZVC_UIController>();
  brake.role = ZVC_PedalRole::Brake;
  auto& right = w->CreateGameObject("Right").AddComponent<ZVC_UIController>();
  right.role = ZVC_PedalRole::Right;
  w.Step();
  EventSystem::PointerDownOn(brake.gameObject(), 1);
  EventSystem::PointerDownOn(right.gameObject(), 2);
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.brakeInput, 1.f);
  EXPECT_FLOAT_EQ(car.steerInput, 1.f);
  EXPECT_GT(car.currentSteerAngle, 0.f);

  // With the pedals on screen, the keyboard still drives once used, until the screen is touched.
  EventSystem::PointerUpOn(brake.gameObject(), 1);
  EventSystem::PointerUpOn(right.gameObject(), 2);
  w->input().QueueKeyDown("s");
  w->input().QueueKeyDown("a");
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.brakeInput, 1.f);
  EXPECT_FLOAT_EQ(car.steerInput, -1.f);
  w->input().QueueKeyUp("s");
  w->input().QueueKeyUp("a");
  EventSystem::PointerDownOn(right.gameObject(), 3);
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.brakeInput, 0.f);
  EXPECT_FLOAT_EQ(car.steerInput, 1.f);

  // A gamepad's trigger and stick take over once moved, until keys or the screen are used.
  EventSystem::PointerUpOn(right.gameObject(), 3);
  w->input().QueueAxis(Axis::Throttle, 0.8f, Device::Gamepad);
  w->input().QueueAxis(Axis::Steer, -0.5f, Device::Gamepad);
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.gasInput, 0.8f);
  EXPECT_FLOAT_EQ(car.steerInput, -0.5f);
  w->input().QueueKeyDown("w");
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(car.gasInput, 1.f);
  w->input().QueueKeyUp("w");

  // Control taken away: pedals up, wheel straight, handbrake on.
  car.canControl = false;
  w.Step();
  EXPECT_EQ(car.gasInput, 0.f);
  EXPECT_EQ(car.brakeInput, 0.f);
  EXPECT_EQ(car.steerInput, 0.f);
  EXPECT_EQ(car.handbrakeInput, 1.f);
}

}  // namespace
}  // namespace bw::vehicle
