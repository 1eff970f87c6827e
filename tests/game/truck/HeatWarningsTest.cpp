/*
 * Exercises the truck's engine heat and the cues around it: zones that cool it, the reset that
 * puts it back to 0, pulsing labels and pedal marks, and exhaust smoke. Most tests run in a
 * started level, write heat, gear or revs straight into its truck, then step the world and read
 * the result. The tests of the pulse itself use a bare world, because the scales they expect
 * depend on the exact time. Trigger and video handlers are often called directly, which lets a
 * test choose the order of events without moving anything.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/terrain/ZVC_WheelCollider.h"
#include "game/truck/EngineCooler.h"
#include "game/truck/Exhaust.h"
#include "game/truck/RewardedAds.h"
#include "game/truck/buttondikkat.h"
#include "game/truck/dikkatGecici.h"
#include "tests/support/StartedLevelTest.h"
#include "vehicle/ZVC_TruckBuilder.h"
#include "vehicle/ZVC_UIController.h"

namespace bw::game {
namespace {

class HeatWarningsTest : public test::StartedLevelTest {
 protected:
  // The box is a trigger because the cooler works from trigger entries and exits; a solid box
  // would also collide with the truck standing in it.
  EngineCooler& AddZone(Vector3 at, Vector3 size) {
    GameObject& zone = world().CreateGameObject("CoolingZone");
    zone.transform().SetPosition(at);
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return zone.AddComponent<EngineCooler>();
  }
};

// ---- cooling zones ------------------------------------------------------------------------------

TEST_F(HeatWarningsTest, ZoneCoolsTheTruckStandingInItDownToForty) {
  AddZone({0, 1, 0}, {10, 4, 14});  // around the parked truck
  // Cooling runs at 20 degrees a second, so a quarter of a second takes off up to 5: 45 comes down
  // to 40. One frame's share is 20 / 60, about 0.33, which is where the tolerance comes from.
  struct Case {
    float heat, afterQuarter;
  } cases[] = {{45, 40}, {40, 40}, {30, 30}};
  for (const Case& c : cases) {
    truck().EngineHeat = c.heat;
    level.tw.Step(15);  // a quarter of a second
    EXPECT_NEAR(truck().EngineHeat, c.afterQuarter, 0.34f) << c.heat;  // within one frame's cooling
    // Two more frames let a last cooling step finish before the settled value is taken.
    level.tw.Step(2);
    const float settled = truck().EngineHeat;
    // At or below 40 the zone must not touch the heat, so the comparison is exact. Coming from 45,
    // the stopping point may miss 40 by part of a frame's cooling.
    if (c.heat <= 40.f) {
      EXPECT_EQ(settled, c.heat);
    }
    // A zone that had not stopped would take off another 20 degrees in this second.
    level.tw.RunFor(1.0);
    EXPECT_EQ(truck().EngineHeat, settled) << c.heat;
  }
}

TEST_F(HeatWarningsTest, ZoneHoldsOneTruckAtATimeAndOnlyOneTaggedPlayer) {
  EngineCooler& zone = AddZone({0, 50, 0}, {1, 1, 1});  // out of reach: entries come from the test
  auto& other = vehicle::ZVC_TruckBuilder::BuildTruck<ZVC_CarControllerV3, ZVC_WheelCollider>(
      world(), {30, vehicle::ZVC_TruckBuilder::kRideHeight, 0}, Quaternion::identity(), "OtherTruck");
  GameObject& driver = world().CreateGameObject("Driver");
  driver.tag = "Driver";
  Collider& driverBox = driver.AddComponent<BoxCollider>();
  level.tw.Step();
  Collider& mine = *truck().GetComponent<Collider>();
  Collider& theirs = *other.GetComponent<Collider>();

  // The driver carries another tag, so his entry must leave the zone free for the truck.
  zone.OnTriggerEnter(driverBox);
  EXPECT_FALSE(zone.once);
  zone.OnTriggerEnter(mine);
  zone.OnTriggerEnter(theirs);  // a second entry while one is inside is ignored
  EXPECT_EQ(zone.mc.get(), &truck());
  truck().EngineHeat = other.EngineHeat = 100.f;
  level.tw.Step(30);
  // Thirty frames are half a second, and at 20 degrees a second that takes 100 down to 90. The
  // truck that was turned away keeps its full heat.
  EXPECT_NEAR(truck().EngineHeat, 90.f, 0.5f);
  EXPECT_EQ(other.EngineHeat, 100.f);

  // An exit by something other than the truck inside must not free the zone, or a second truck
  // could take the place while the first is still there.
  zone.OnTriggerExit(driverBox);
  EXPECT_TRUE(zone.once);
  zone.OnTriggerExit(mine);
  EXPECT_FALSE(zone.once);
  level.tw.Step(30);
  EXPECT_NEAR(truck().EngineHeat, 90.f, 0.5f);  // no cooling once it has left
  // The truck that was ignored earlier is accepted now that the zone is free.
  zone.OnTriggerEnter(theirs);
  EXPECT_EQ(zone.mc.get(), &other);
}

// ---- heat reset ------------------------------------------------------------------------------

TEST_F(HeatWarningsTest, VideoCallbacksSetTheirFlagsAndSayWhatArrived) {
  auto& ads = truck().gameObject().AddComponent<RewardedAds>();
  // Rows whose handler changes Ready start from the opposite value, so the change shows: Loaded
  // goes from false to true, Opened from true to false. The other rows start from true and must
  // leave it so.
  struct Case {
    void (RewardedAds::*callback)();
    const char* line;  // null: nothing logged
    bool readyBefore, ready, showOnce;
    float heat;
  } cases[] = {
      {&RewardedAds::HandleRewardBasedVideoLoaded, "HandleRewardBasedVideoLoaded event received", false, true, false, 300},
      {&RewardedAds::HandleRewardBasedVideoOpened, "HandleRewardBasedVideoOpened event received", true, false, false, 300},
      {&RewardedAds::HandleRewardBasedVideoStarted, "HandleRewardBasedVideoStarted event received", true, false, false, 300},
      {&RewardedAds::HandleRewardBasedVideoClosed, "HandleRewardBasedVideoClosed event received", true, false, true, 300},
      {&RewardedAds::HandleRewardBasedVideoLeftApplication, "HandleRewardBasedVideoLeftApplication event received",
       true, true, false, 300},
      {&RewardedAds::HandleRewardBasedVideoRewarded, nullptr, true, true, false, 0},
      {&RewardedAds::RequestRewardBasedVideo, nullptr, true, true, true, 300},
  };
  int i = 0;
  for (const Case& c : cases) {
    // Flags, heat and captured log are reset before each call, so no row depends on what an
    // earlier handler did.
    ads.Ready = c.readyBefore;
    ads.ShowOnce = false;
    truck().EngineHeat = 300.f;
    world().log().ClearCaptured();
    (ads.*c.callback)();
    EXPECT_EQ(ads.Ready, c.ready) << "case " << i;
    EXPECT_EQ(ads.ShowOnce, c.showOnce) << "case " << i;
    EXPECT_EQ(truck().EngineHeat, c.heat) << "case " << i;
    const auto& lines = world().log().Captured();
    if (c.line) {
      // This has to be an assertion that ends the test, since reading the first line of an empty
      // log would be out of bounds.
      ASSERT_EQ(lines.size(), 1u) << "case " << i;
      EXPECT_EQ(lines[0].text, c.line);
    } else {
      EXPECT_TRUE(lines.empty()) << "case " << i;
    }
    ++i;
  }
}

TEST_F(HeatWarningsTest, HeatResetControlHidesItselfAndCoolsAtOnce) {
  auto& ads = truck().gameObject().AddComponent<RewardedAds>();
  GameObject& control = world().CreateGameObject("SkipButton");
  ads.SkipObj = &control;
  truck().EngineHeat = 480.f;
  ads.ShowInters();
  // No step is taken between the call and these checks, so both effects have to happen inside the
  // call itself.
  EXPECT_FALSE(control.activeSelf());
  EXPECT_EQ(truck().EngineHeat, 0.f);

  // Without a truck, or a control, there is nothing to do.
  world().Destroy(truck().gameObject());
  level.tw.Step();
  // This component has neither a truck nor a control assigned, so the calls meet both gaps. The
  // test asks only that they return.
  RewardedAds& spare = world().CreateGameObject("Ads").AddComponent<RewardedAds>();
  spare.ShowInters();
  spare.HandleRewardBasedVideoRewarded();
}

TEST_F(HeatWarningsTest, FailedLoadIsWaitedOutForFiveRealSeconds) {
  auto& ads = truck().gameObject().AddComponent<RewardedAds>();
  world().time().SetTimeScale(0.f);  // a paused game still counts the wait
  ads.HandleRewardBasedVideoFailedToLoad();
  EXPECT_TRUE(ads.ShowOnce);
  EXPECT_TRUE(ads.tryOnce);

  // The flag is cleared by hand so that a failure which is acted on would show by setting it
  // again.
  ads.ShowOnce = false;
  level.tw.RunFor(4.9);
  ads.HandleRewardBasedVideoFailedToLoad();  // still waiting: changes nothing
  EXPECT_FALSE(ads.ShowOnce);
  EXPECT_TRUE(ads.tryOnce);

  // The wait now totals 5.05 s, just past its end. Had the ignored failure at 4.9 s restarted the
  // count, tryOnce would still be set here.
  level.tw.RunFor(0.15);
  EXPECT_FALSE(ads.tryOnce);
  ads.HandleRewardBasedVideoFailedToLoad();
  EXPECT_TRUE(ads.ShowOnce);
  EXPECT_TRUE(ads.tryOnce);
  level.tw.RunFor(4.9);
  EXPECT_TRUE(ads.tryOnce);  // a fresh five seconds from the new failure
  level.tw.RunFor(0.15);
  EXPECT_FALSE(ads.tryOnce);
}

// ---- pulses ---------------------------------------------------------------------------------

TEST(WarningPulse, SwellsByUpToThirtyPercentOnGameTime) {
  test::TestWorld w;  // game time starts at 0 here
  GameObject& label = w->CreateGameObject("Label");
  // A different start on each axis gives each its own swing, 30% of its scale: 0.6, 0.3 and 0.15.
  label.transform().SetLocalScale({2, 1, 0.5f});
  label.AddComponent<buttondikkat>();
  // Time after each run: at 0.3 s the y swing (length 0.3) peaks and z's (0.15) is back at 0;
  // at 0.6 s x's (0.6) peaks and y's is back at 0.
  struct Case {
    // Frames add up from row to row: 18, 36 and 45 make 0.3, 0.6 and 0.75 s. The swing runs to and
    // fro at one unit a second, so at 0.75 s x is 0.15 back from its peak (2.45), y is 0.15 into
    // its second rise (1.15) and z is at its peak (0.65).
    int frames;
    Vector3 scale;
  } cases[] = {{18, {2.3f, 1.3f, 0.5f}}, {18, {2.6f, 1.f, 0.5f}}, {9, {2.45f, 1.15f, 0.65f}}};
  for (const Case& c : cases) {
    w.Step(c.frames);
    const Vector3 s = label.transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-3f) << w->time().time();
    EXPECT_NEAR(s.y, c.scale.y, 1e-3f) << w->time().time();
    EXPECT_NEAR(s.z, c.scale.z, 1e-3f) << w->time().time();
  }
  // Frames go on while game time stands still, so the scale must hold exactly.
  w->time().SetTimeScale(0.f);
  const Vector3 frozen = label.transform().localScale();
  w.Step(10);
  EXPECT_EQ(label.transform().localScale(), frozen);
}

TEST_F(HeatWarningsTest, WarningSwitchesTheLabelsPulseOn) {
  Text& label = world().CreateGameObject("DangerText").AddComponent<Text>();
  auto& pulse = label.gameObject().AddComponent<buttondikkat>();
  // The pulse starts switched off, so finding it enabled shows that the warning did it.
  pulse.SetEnabled(false);
  truck().dangerText = &label;
  truck().EngineHeat = 470.f;
  level.tw.Step();
  EXPECT_EQ(label.text, "Danger");
  EXPECT_TRUE(pulse.enabled());

  // A label without a pulse still warns.
  world().Destroy(pulse);
  // The heat drops for a frame and rises again, so the truck goes through the rise once more with
  // the pulse gone.
  truck().EngineHeat = 400.f;
  level.tw.Step();
  truck().EngineHeat = 470.f;
  level.tw.Step();
  EXPECT_EQ(label.text, "Danger");
}

TEST_F(HeatWarningsTest, FirstPressOnAMarkedPedalTakesTheMarkOffButNotOffOtherControls) {
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // return a copy. The scale of 1.5 tells a restored scale from one merely reset to 1.
  auto marked = [&](const char* name, bool pedal) -> GameObject& {
    GameObject& obj = world().CreateGameObject(name);
    obj.transform().SetLocalScale({1.5f, 1.5f, 1.f});
    if (pedal) obj.AddComponent<vehicle::ZVC_UIController>();
    obj.AddComponent<buttondikkat>();
    return obj;
  };
  GameObject& pressed = marked("Gas", true);
  GameObject& clicked = marked("Brake", true);
  GameObject& label = marked("Hint", false);
  level.tw.Step(20);  // all three swelling

  // One pedal gets a pointer press and the other a click, and either must remove the mark. The
  // label is clicked too but has no pedal controller, so its mark stays.
  EventSystem::PointerDownOn(pressed, 0);
  EventSystem::ClickOn(clicked);
  EventSystem::ClickOn(label);
  level.tw.Step();
  for (GameObject* pedal : {&pressed, &clicked}) {
    EXPECT_FALSE(pedal->GetComponent<buttondikkat>()) << pedal->name;
    EXPECT_EQ(pedal->transform().localScale(), (Vector3{1.5f, 1.5f, 1.f})) << pedal->name;
  }
  EXPECT_TRUE(pressed.GetComponent<vehicle::ZVC_UIController>()->pressing);  // the press still drives
  EXPECT_TRUE(label.GetComponent<buttondikkat>());
}

TEST(ShortPulse, PulsesHalfASecondThenRestoresTheScaleAndRemovesItself) {
  test::TestWorld w;
  GameObject& text = w->CreateGameObject("DriveMode");
  text.transform().SetLocalScale({1, 2, 1});
  auto& pulse = text.AddComponent<dikkatGecici>();
  // At four times the pace 0.15 s counts as 0.6, which lifts x from 1 to 1.6 and y from 2 to 2.6.
  w.Step(9);  // 0.15 s: four times the pace, so the x swing (length 0.6) is at its top
  EXPECT_NEAR(text.transform().localScale().x, 1.6f, 1e-3f);
  EXPECT_NEAR(text.transform().localScale().y, 2.6f, 1e-3f);
  EXPECT_EQ(pulse.sp, (Vector3{1, 2, 1}));
  w.Step(20);  // 0.48 s
  ASSERT_TRUE(text.GetComponent<dikkatGecici>());
  EXPECT_NE(text.transform().localScale(), (Vector3{1, 2, 1}));
  // The checks sit on both sides of half a second: 29 frames (0.48 s) still pulse, 32 (0.53 s) do
  // not. The component has removed itself by now, so the reference to it must not be used below.
  w.Step(3);  // 0.53 s
  EXPECT_FALSE(text.GetComponent<dikkatGecici>());
  EXPECT_EQ(text.transform().localScale(), (Vector3{1, 2, 1}));
}

// ---- exhaust --------------------------------------------------------------------------------

TEST_F(HeatWarningsTest, SmokeThickensWithRevsOnlyInGearZero) {
  GameObject& pipe = world().CreateGameObject("ExhaustPipe", &truck().transform());
  auto& smoke = pipe.AddComponent<ParticleSystem>();
  auto& exhaust = pipe.AddComponent<Exhaust>();
  level.tw.Step();
  // In gear zero the rate is 5 plus a hundredth of the revs: 2000 gives 25 and 7000 gives 75. In
  // the other gears tried it stays at 5 whatever the revs.
  struct Case {
    int gear;
    float rpm, rate;
  } cases[] = {{1, 7000, 5}, {1, 0, 5}, {3, 7700, 5}, {0, 0, 5}, {0, 2000, 25}, {0, 7000, 75}};
  for (const Case& c : cases) {
    truck().currentGear = c.gear;
    truck().engineRPM = c.rpm;
    // Update is called by hand rather than through a step, so it reads exactly the gear and revs
    // written above.
    exhaust.Update();
    EXPECT_FLOAT_EQ(smoke.emissionRateOverTime, c.rate) << c.gear << " " << c.rpm;
  }
}

TEST_F(HeatWarningsTest, ExhaustWithoutEmitterSaysSo) {
  GameObject& pipe = world().CreateGameObject("ExhaustPipe", &truck().transform());
  pipe.AddComponent<Exhaust>();
  // Two frames with a count of exactly one show that the message is not repeated each frame.
  level.tw.Step(2);
  EXPECT_EQ(world().log().Count("ExhaustPipe: Exhaust has no ParticleSystem", LogLevel::Error), 1);
}

}  // namespace
}  // namespace bw::game
