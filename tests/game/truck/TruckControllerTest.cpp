/*
 * Drives the real truck controller inside a full level and checks heat, gears, drive modes,
 * steering and quality settings, ads, collisions and failure. Tests set fields or call the
 * controls on the truck, step the simulation, and read the result from the truck, the shared
 * settings, the log or the failure screen. The fixture does not start the level itself: stored
 * values and some settings must be in place before StartLevel. Where a number is checked closely,
 * the test rewrites the throttle before each step and lets gear changes finish first.
 */
#include "game/truck/ZVC_CarControllerV3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Store.h"
#include "engine/platform/Vibration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/publisher/QPADManager.h"
#include "game/terrain/ZVC_WheelCollider.h"
#include "game/truck/IKControl.h"
#include "tests/support/LevelFixture.h"
#include "vehicle/ZVC_GroundMaterials.h"
#include "vehicle/ZVC_Settings.h"

namespace bw::game {
namespace {

using vehicle::ZVC_Settings;

class TruckControllerTest : public ::testing::Test {
 protected:
  test::LevelFixture level;
  World& world() { return *level.tw; }
  ZVC_CarControllerV3& truck() { return level.truck(); }
  int LogCount(const char* text) { return world().log().Count(text, LogLevel::Info); }

  // The warning label the instrument panel would hand the truck.
  Text& GiveDangerLabel() {
    // Needs a started level, as the truck has to exist before it can be given the label.
    Text& label = world().CreateGameObject("DangerText").AddComponent<Text>();
    truck().dangerText = &label;
    return label;
  }
};

TEST_F(TruckControllerTest, StartUpAppliesStoredSettingsAndCooling) {
  // Written before StartLevel, which reads it. Method 1 is the buttons, so both the wheel and the
  // tilt flag end up off.
  level.store().SetInt("Steer", 1);
  level.StartLevel();
  EXPECT_FALSE(ZVC_Settings::Instance(world()).useSteeringWheelForSteering);
  EXPECT_FALSE(ZVC_Settings::Instance(world()).useAccelerometerForSteering);
  // The same 40 is the cooling per second at P in the heat-rate cases below.
  EXPECT_EQ(truck().coolercount, 40.f);
  EXPECT_FALSE(truck().useDamage);
  EXPECT_TRUE(truck().DikkatHandle);
}

TEST_F(TruckControllerTest, HeatThresholdsWarnFailOnceAndReArmOnRestart) {
  level.StartLevel();
  Text& label = GiveDangerLabel();
  // The rows run in order on one truck. Exactly 500 warns without failing, 449 takes the warning
  // back, and anything above 500 fails the run and clears the label.
  struct Case {
    float heat;
    const char* label;
    bool hintShown, failed;
  } cases[] = {{450.f, "", false, false}, {500.f, "Danger", true, false}, {449.f, "", false, false},
               {500.01f, "", false, true}};
  for (const Case& c : cases) {
    truck().EngineHeat = c.heat;
    level.tw.Step();
    EXPECT_EQ(label.text, c.label) << c.heat;
    EXPECT_EQ(truck().DikkatHandle->activeSelf(), c.hintShown) << c.heat;
    EXPECT_EQ(truck().onceWork, c.failed) << c.heat;
  }
  EXPECT_FALSE(truck().engineRunning);
  // The failure screen comes 2 s after the failure, so this runs just past that.
  level.tw.RunFor(2.1);
  EXPECT_TRUE(level.Shown("FailedObj"));

  // Still too hot, but reported once per engine run: forcing the engine on reports nothing more.
  world().time().SetTimeScale(1.f);
  truck().engineRunning = true;
  level.tw.Step(3);
  EXPECT_TRUE(truck().engineRunning);
  // A real restart re-arms the report, which fires at once and stops the engine again.
  truck().StartEngine();
  // Nothing has cooled the engine, so the heat is still above 500 when the new run checks it.
  level.tw.RunFor(1.2);
  EXPECT_TRUE(truck().onceWork);
  EXPECT_FALSE(truck().engineRunning);
}

// Heat change over 2 s of full throttle per knob position and drive mode.
struct HeatCase {
  // 0 is P, 1 reverse, 2 N and 3 D.
  int knob;
  int driveMode;  // ChangeWheel value: 1 heavy, 0 normal
  bool engineOn;
  // The starting heat and the expected change per second. Where the heat reaches 0 early, the rate
  // is the average over the 2 s.
  float start, perSecond;
};
class HeatRateTest : public TruckControllerTest, public ::testing::WithParamInterface<HeatCase> {};

// Mode, knob and engine are set first and the heat last, so that what the truck does while
// changing gear does not count.
TEST_P(HeatRateTest, FullThrottleHeatsByModeAndParkCools) {
  const HeatCase& c = GetParam();
  level.StartLevel();
  truck().ChangeWheel(c.driveMode);
  truck().GearKnob(c.knob);
  if (!c.engineOn) truck().KillEngine();
  level.tw.RunFor(0.5);  // gear change done
  truck().EngineHeat = c.start;
  for (int i = 0; i < 120; ++i) {
    // Written again before each step, so the throttle is full in all 120 whatever the truck's own
    // input does to the field.
    truck().gasInput = 1.f;
    level.tw.Step();
  }
  // N in heavy drive goes from 100 to 100 + 2 x 4 = 108. At P, 200 falls by 2 x 36 to 128, while
  // 10 would reach 0 in about 0.3 s and stay there, an average of -5. The tolerance grows with the
  // rate and is just 0.05 for a stopped engine.
  EXPECT_NEAR(truck().EngineHeat, c.start + 2.f * c.perSecond, 0.15f * std::fabs(c.perSecond) + 0.05f);
}

// At N nothing cuts the throttle, so the rates show exactly; driving (D) shifts and revs out,
// which the next test covers.
INSTANTIATE_TEST_SUITE_P(Cases, HeatRateTest,
                         ::testing::Values(HeatCase{2, 0, true, 100, 1}, HeatCase{2, 1, true, 100, 4},
                                           HeatCase{0, 1, true, 200, 4 - 40},
                                           HeatCase{0, 1, true, 10, -5},  // clamped at 0 within the 2 s
                                           HeatCase{3, 1, false, 100, 0}));

TEST_F(TruckControllerTest, DrivingHeatsOnlyWhileTheThrottleReallyReachesTheEngine) {
  level.StartLevel();
  truck().ChangeWheel(1);
  truck().GearKnob(3);
  level.tw.RunFor(0.5);
  truck().EngineHeat = 100;
  for (int i = 0; i < 120; ++i) {
    truck().gasInput = 1.f;
    level.tw.Step();
  }
  // Rising, but never faster than heavy mode's 4 per second at full throttle: pulling away and
  // the rev limiter take the throttle off the engine at times.
  EXPECT_GT(truck().EngineHeat, 101.f);
  // 100 + 2 s x 4 per second = 108, plus a little for rounding.
  EXPECT_LE(truck().EngineHeat, 108.01f);
}

TEST_F(TruckControllerTest, KnobPositionsSetTheFlagsAndStartGearChanges) {
  ZVC_Settings::Instance(world()).useTelemetry = true;
  level.StartLevel();
  struct Case {
    int pos;
    bool park, neutral, reverse;
  } cases[] = {{0, true, false, false}, {1, false, false, true}, {2, false, true, false}, {3, false, false, false}};
  int shiftsBefore = LogCount("Shifted to: ");
  // The flags are read right after GearKnob with no step between, so the call itself has to set
  // them and start the change.
  for (const Case& c : cases) {
    truck().GearKnob(c.pos);
    EXPECT_EQ(truck().ParkPos, c.park) << c.pos;
    EXPECT_EQ(truck().NullPos, c.neutral) << c.pos;
    EXPECT_EQ(truck().reversele, c.reverse) << c.pos;
  }
  EXPECT_EQ(LogCount("Shifted to: ") - shiftsBefore, 3);  // P starts none
  EXPECT_TRUE(truck().semiAutomaticGear);
  level.tw.RunFor(1.0);
  EXPECT_EQ(truck().direction, 1);
  EXPECT_EQ(truck().currentGear, 0);  // D engages second gear; standing still, the gearbox drops to first
  shiftsBefore = LogCount("Shifted to: ");

  // Positions outside 0 to 3 start no gear change and leave all three flags off, as they were at
  // D.
  for (int pos : {4, -1}) {
    truck().GearKnob(pos);
    EXPECT_FALSE(truck().ParkPos || truck().NullPos || truck().reversele) << pos;
  }
  EXPECT_EQ(LogCount("Shifted to: ") - shiftsBefore, 0);

  truck().GearKnob(1);
  level.tw.RunFor(0.5);
  EXPECT_EQ(truck().direction, -1);
  EXPECT_EQ(truck().currentGear, 0);
}

TEST_F(TruckControllerTest, HeavyModeLocksFirstGearAndNormalModeHandsBackTheGearbox) {
  level.StartLevel();
  // Starts in a higher gear, so that the drop to first is a visible change.
  truck().currentGear = 3;
  truck().ChangeWheel(1);
  EXPECT_EQ(truck().currentGear, 0);
  EXPECT_EQ(truck().Heater, 4.f);
  EXPECT_TRUE(truck().applyEngineTorqueToExtraRearWheelColliders);
  EXPECT_EQ(truck()._wheelTypeChoise, vehicle::ZVC_WheelType::AWD);
  EXPECT_FALSE(ZVC_Settings::Instance(world()).useAutomaticGear);
  // Stands in for the gearbox shifting up; the next step must undo it.
  truck().currentGear = 2;
  level.tw.Step();
  EXPECT_EQ(truck().currentGear, 0);  // the lock holds it in first

  truck().ChangeWheel(0);
  EXPECT_EQ(truck().Heater, 1.f);
  EXPECT_FALSE(truck().applyEngineTorqueToExtraRearWheelColliders);
  EXPECT_EQ(truck()._wheelTypeChoise, vehicle::ZVC_WheelType::RWD);
  EXPECT_TRUE(ZVC_Settings::Instance(world()).useAutomaticGear);
}

TEST_F(TruckControllerTest, SteeringMethodsSetTheSharedFlags) {
  level.StartLevel();
  // Method 1 leaves both flags off. Any value tried other than 0 and 1 turns tilt on, 7 and -1
  // included.
  struct Case {
    int x;
    bool wheel, tilt;
  } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}, {7, false, true}, {-1, false, true}};
  for (const Case& c : cases) {
    truck().SteerMethod(c.x);
    EXPECT_EQ(ZVC_Settings::Instance(world()).useSteeringWheelForSteering, c.wheel) << c.x;
    EXPECT_EQ(ZVC_Settings::Instance(world()).useAccelerometerForSteering, c.tilt) << c.x;
  }
}

TEST_F(TruckControllerTest, QualityLevelsSwitchDriverModelCameraAndFog) {
  level.StartLevel();
  GameObject& driver = world().CreateGameObject("Driver");
  driver.tag = "Driver";
  auto& ik = driver.AddComponent<IKControl>();
  GameObject& model = world().CreateGameObject("Tolven_Decimated");
  GameObject& cam = world().CreateGameObject("Main Camera");
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<Camera>();
  // The driver and the model are linked by hand, whereas the camera is left for the truck to find.
  truck().Driver = &ik;
  truck().brn = &model;

  // Fog ends 2 units short of the far plane in each row, so things are fully fogged before they
  // are clipped. Level 0 hides the driver and the model and level 1 brings them back, so the truck
  // must still reach them while they are inactive. A 7 gives the longest view.
  struct Case {
    int level;
    bool particlesOff, shown;
    float far, fog;
  } cases[] = {{0, true, false, 20, 18}, {1, true, true, 30, 28}, {2, false, true, 30, 28}, {7, false, true, 35, 33}};
  for (const Case& c : cases) {
    truck().Qualiter(c.level);
    EXPECT_EQ(ZVC_Settings::Instance(world()).dontUseAnyParticleEffects, c.particlesOff) << c.level;
    EXPECT_EQ(driver.activeSelf(), c.shown) << c.level;
    EXPECT_EQ(ik.ikActive, c.shown) << c.level;
    EXPECT_EQ(model.activeSelf(), c.shown) << c.level;
    EXPECT_EQ(camera.farClipPlane, c.far) << c.level;
    EXPECT_EQ(RenderSettings::Of(world()).fogEndDistance, c.fog) << c.level;
  }
}

TEST_F(TruckControllerTest, GearChangesAskForAnAdAtMostOnceEveryTwoRealSeconds) {
  level.StartLevel();
  level.tw.RunFor(2.1);  // the knob's own start-up shift has had its ad and re-armed
  ASSERT_TRUE(truck().ShowAD);
  int before = QPADManager::onPlayRequests(world());
  truck().GearKnob(2);
  level.tw.RunFor(1.0);
  // This change comes 1 s after the last ad, within the 2 s, and so asks for none.
  truck().GearKnob(3);
  EXPECT_EQ(QPADManager::onPlayRequests(world()) - before, 1);
  world().time().SetTimeScale(0.f);  // the re-arm runs on real time
  // 1.0 s and 1.1 s make 2.1 s of real time since the ad, though the game clock stood still for
  // the second part.
  level.tw.RunFor(1.1);
  EXPECT_TRUE(truck().ShowAD);
  world().time().SetTimeScale(1.f);
  truck().GearKnob(2);
  EXPECT_EQ(QPADManager::onPlayRequests(world()) - before, 2);
}

TEST_F(TruckControllerTest, ATruckLyingOnItsSideFailsAfterThreeSeconds) {
  level.StartLevel();
  Rigidbody& body = *truck().rigid();
  body.SetPosition({0, 2.5f, 0});
  body.SetRotation(Quaternion::Euler(0, 0, 90));
  // Still short of the 3 s on its side that count as a failure.
  level.tw.RunFor(2.5);
  EXPECT_FALSE(level.Shown("FailedObj"));
  // 2.5 + 3.0 = 5.5 s, past the 3 s and the 2 s wait together.
  level.tw.RunFor(3.0);  // past 3 s on its side, then the controller's 2 s failure wait
  EXPECT_TRUE(level.Shown("FailedObj"));
}

// A receiver for the impact sounds, as the ambient sound player will be.
class SoundLog : public ComponentOf<SoundLog> {
 public:
  // The numbers in the order they came, so the front one is the first sound of a hit.
  std::vector<int> played;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    return MessageTable<SoundLog>{{"PlaySound", [](SoundLog& s, const MessageArg& a) {
                                     s.played.push_back(MessageInt(a));
                                   }}}
        .Dispatch(*this, name, arg);
  }
};

TEST_F(TruckControllerTest, HitsSoundByTheOtherObjectsNameVibrateAndLoosenProps) {
  // Turned on before the level starts, because each row below expects a vibration.
  level.store().SetInt("Vbr", 1);
  ZVC_Settings::Instance(world()).crashClips = {content::Crash()};
  level.StartLevel();
  auto& sounds = world().CreateGameObject("Audier").AddComponent<SoundLog>();

  // The first two rows are told apart by name. The third differs from the second in its capital
  // letter and its tag, and gets the crash clip instead of a message.
  struct Case {
    const char* name;
    const char* tag;
    int message;  // 0: none, the crash clip plays instead
  } cases[] = {{"pine tree", "Untagged", 2}, {"rock", "Untagged", 1}, {"Rock", "Rigider", 0}};
  float z = 12.f;
  for (const Case& c : cases) {
    sounds.played.clear();
    // Requests are a running total, so each row compares with the count before its own hit.
    int vibrations = Vibration::requests(world());
    GameObject& thing = world().CreateGameObject(c.name);
    thing.tag = c.tag;
    thing.transform().SetPosition({0, 1.5f, z});
    thing.AddComponent<BoxCollider>().SetSize({3, 3, 1});
    // Drive the truck into it.
    truck().rigid()->SetVelocity({0, 0, 6});
    bool crashed = false;
    // Ends at the first sound of either kind. 200 frames at 6 units a second would cover 20 units,
    // more than the gap of 12, so a truck that rolls on reaches the obstacle in time.
    for (int i = 0; i < 200 && sounds.played.empty() && !crashed; ++i) {
      level.tw.Step();
      // The crash clip plays from a child object that the truck gains on impact, so finding it is
      // the sign of a crash.
      crashed = truck().transform().Find("CrashSound") != nullptr;
    }
    if (c.message) {
      ASSERT_FALSE(sounds.played.empty()) << c.name;
      EXPECT_EQ(sounds.played.front(), c.message) << c.name;
    } else {
      EXPECT_TRUE(crashed) << c.name;
      EXPECT_NE(thing.GetComponent<Rigidbody>(), nullptr) << "a Rigider prop comes loose";
    }
    EXPECT_GT(Vibration::requests(world()), vibrations) << c.name;
    world().Destroy(thing);
    level.tw.Step();
    // The truck has rolled on by now, so the next obstacle goes 12 units ahead of where it stands,
    // after the old one has gone.
    z = truck().transform().position().z + 12.f;
  }
}

TEST_F(TruckControllerTest, NeutralFreesAndParkHoldsEveryWheel) {
  level.StartLevel();
  truck().GearKnob(2);
  level.tw.RunFor(0.5);
  truck().gasInput = 1.f;
  level.tw.Step();
  // Even at full throttle a wheel gets no more than this trace of torque in N.
  for (auto* w : truck().AllWheels()) EXPECT_FLOAT_EQ(w->wheelCollider->motorTorque, 0.01f);

  truck().GearKnob(0);
  level.tw.Step();
  // The holding force is scaled by the frame time: 50000 / 60 is about 833 on each wheel.
  for (auto* w : truck().AllWheels()) EXPECT_NEAR(w->wheelCollider->brakeTorque, 50000.f / 60.f, 1.f);
}

TEST_F(TruckControllerTest, ReversingBeepFollowsTheRearWheel) {
  level.StartLevel();
  truck().GearKnob(1);
  level.tw.RunFor(0.5);
  // One and a half seconds of full throttle, to get the rear wheel turning fast enough to be
  // heard.
  for (int i = 0; i < 90; ++i) {
    truck().gasInput = 1.f;
    level.tw.Step();
  }
  AudioSource* beep = truck().reversingSound();
  ASSERT_NE(beep, nullptr);
  float rpm = std::fabs(truck().RearRightWheelCollider->rpm());
  EXPECT_GT(rpm, 1.f);
  // Volume and pitch are both the wheel's rpm / 100, limited to 1: 40 rpm gives 0.4, and 100 or
  // more gives 1. The tolerance allows for the wheel's speed changing within the step.
  EXPECT_NEAR(beep->volume(), std::min(1.f, rpm / 100.f), 0.05f);
  EXPECT_FLOAT_EQ(beep->pitch(), beep->volume());
  truck().GearKnob(3);
  // Out of reverse the beep must stop altogether, not just fall silent.
  level.tw.Step(2);
  EXPECT_EQ(beep->volume(), 0.f);
  EXPECT_FALSE(beep->isPlaying());
}

}  // namespace
}  // namespace bw::game
