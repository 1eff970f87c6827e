/*
 * Covers three small helpers that set up a truck or a body: the drive-mode selector, the
 * centre-of-mass marker and the component that detaches the truck from its parent. The selector
 * tests run in a started level, where a slider change calls WheelPick, which sets the truck's
 * mode, rewrites and pulses the text, plays a click and asks for an ad. The other two need just a
 * bare world and one step, since their work is done at start-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/publisher/QPADManager.h"
#include "game/truck/CarFreer.h"
#include "game/truck/CenterofMess.h"
#include "game/truck/WheelSelector.h"
#include "game/truck/dikkatGecici.h"
#include "tests/support/OneShotRecorder.h"
#include "tests/support/StartedLevelTest.h"

namespace bw::game {
namespace {

class WheelSelectorTest : public test::StartedLevelTest {
 protected:
  // "TorqShift" as the driving screen binds it, with the drive-formula text already made.
  WheelSelector& AddSelector(bool withText = true) {
    GameObject& shift = world().CreateGameObject("TorqShift");
    auto& slider = shift.AddComponent<Slider>();
    slider.SetWholeNumbers(true);
    auto& selector = shift.AddComponent<WheelSelector>();
    selector.mys = &slider;
    selector.clicksounds = {AudioClip::Create("click", 800, 1, 8000)};
    // This listener is what carries SetValue to WheelPick. It is added before the first step, and
    // it holds the selector by reference, so the selector must outlive its use.
    slider.onValueChanged.AddListener(Ref<Object>(&selector), [&selector](float) { selector.WheelPick(); });
    if (withText) {
      Text& text = world().CreateGameObject("DriveMode").AddComponent<Text>();
      // Neither mode uses this colour, so the colour checks cannot pass on a text that was left
      // alone.
      text.color = Color(0.2f, 0.4f, 0.6f, 1.f);
      selector.ckct = &text;
    }
    return selector;
  }
  // A running total for the world, so tests compare it with a count taken earlier.
  int Ads() { return QPADManager::onPlayRequests(world()); }
};

TEST_F(WheelSelectorTest, FormulaTextAndTruckModeFollowTheSliderWithAnAdAndAClickEachTime) {
  for (int extraWheels : {2, 0}) {
    level.StartLevel();
    // Sized before the selector is added, because its start-up works out the wheel count: 4 + 2
    // gives 6, 4 + 0 gives 4.
    truck().ExtraRearWheelsCollider.resize(static_cast<size_t>(extraWheels));
    auto& clicks = test::OneShotRecorder::Install(world());
    // Taken before the selector exists, so that its start-up pick counts as the first request.
    const int adsBefore = Ads();
    WheelSelector& selector = AddSelector();
    level.tw.Step();  // start-up picks the slider's mode once
    EXPECT_EQ(selector.tc, 4 + extraWheels);

    const std::string n = std::to_string(4 + extraWheels);
    struct Case {
      float value;
      std::string text;
      Color color;
      float heater;
    } cases[] = {{0, "2x" + n, {0, 1, 0, 0.5f}, 1}, {1, n + "x" + n, {1, 0, 0, 0.5f}, 4}, {0, "2x" + n, {0, 1, 0, 0.5f}, 1}};
    int picks = 0;
    for (const Case& c : cases) {
      // The first row checks the pick that start-up has already made. The later rows move the
      // slider from 0 to 1 and back, a real change each time.
      if (picks > 0) selector.mys->SetValue(c.value);
      ++picks;
      // No step has run since SetValue, so text, truck, ad and click must all follow within the
      // call.
      EXPECT_EQ(selector.ckct->text, c.text);
      EXPECT_EQ(selector.ckct->color, c.color) << c.text;
      EXPECT_EQ(truck().Heater, c.heater) << c.text;
      EXPECT_EQ(truck().applyEngineTorqueToExtraRearWheelColliders, c.value == 1) << c.text;
      EXPECT_EQ(Ads() - adsBefore, picks) << c.text;
      EXPECT_EQ(clicks.Count("click"), picks) << c.text;
      level.tw.Step();
    }
  }
}

// An undisturbed pulse lasts half a second, but a change during one keeps it going for a full
// second from that change.
TEST_F(WheelSelectorTest, SecondChangeDuringThePulseKeepsItGoingForASecond) {
  WheelSelector& selector = AddSelector();
  GameObject& text = selector.ckct->gameObject();
  level.tw.Step();
  ASSERT_TRUE(text.GetComponent<dikkatGecici>());
  level.tw.Step(18);  // 0.3 s into the first pulse
  selector.mys->SetValue(1);
  // 57 frames at 60 a second are 0.95 s. Neither the 0.2 s left of the first pulse nor a fresh
  // half second would last this long.
  level.tw.Step(57);  // 0.95 s after the change
  EXPECT_TRUE(text.GetComponent<dikkatGecici>());
  level.tw.Step(6);  // 1.05 s
  EXPECT_FALSE(text.GetComponent<dikkatGecici>());
  // The pulse swells the text, so it has to put the size back when it ends.
  EXPECT_EQ(text.transform().localScale(), Vector3::one());

  // A change after the pulse has ended starts a fresh half second.
  selector.mys->SetValue(0);
  level.tw.Step();
  EXPECT_TRUE(text.GetComponent<dikkatGecici>());
  // With the step above this makes 31 frames, about 0.52 s, just past the half second.
  level.tw.Step(30);
  EXPECT_FALSE(text.GetComponent<dikkatGecici>());
}

TEST_F(WheelSelectorTest, TutorialHintGoesAtStartAndMissingPartsAreReported) {
  GameObject& hint = world().CreateGameObject(WheelSelector::kTutorialHint);
  WheelSelector& selector = AddSelector(false);
  selector.Tutorial = true;
  selector.mys = nullptr;
  selector.clicksounds.clear();
  // Puts the truck in heavy drive, with Heater at 4, so the 1 checked below can come only from the
  // selector's start-up pick.
  truck().ChangeWheel(1);
  level.tw.Step();
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_FALSE(selector.Tutorial);
  EXPECT_EQ(truck().Heater, 1.f);  // no slider reads as normal drive
  EXPECT_EQ(world().log().Count("TorqShift: WheelSelector has no slider", LogLevel::Error), 1);
  EXPECT_EQ(world().log().Count("TorqShift: WheelSelector has no clicksounds", LogLevel::Error), 1);
}

TEST(CenterofMess, PutsTheBodysCentreOfMassAtTheMarker) {
  test::TestWorld w;
  GameObject& log = w->CreateGameObject("Log");
  log.AddComponent<Rigidbody>();
  log.AddComponent<BoxCollider>().SetSize({1, 1, 6});
  GameObject& marker = w->CreateGameObject("Com", &log.transform());
  // The body is neither turned nor scaled and the marker is its direct child, so this local
  // position is also the expected centre of mass.
  marker.transform().SetLocalPosition({0.25f, -0.5f, 2.f});
  log.AddComponent<CenterofMess>().Com = &marker.transform();
  GameObject& loose = w->CreateGameObject("Unmarked");
  auto& looseBody = loose.AddComponent<Rigidbody>();
  loose.AddComponent<BoxCollider>();
  loose.AddComponent<CenterofMess>();
  w.Step();
  EXPECT_EQ(log.GetComponent<Rigidbody>()->centerOfMass(), (Vector3{0.25f, -0.5f, 2.f}));
  // Without a marker the centre stays where the collider puts it, and a default box is centred on
  // its object.
  EXPECT_EQ(looseBody.centerOfMass(), Vector3::zero());
  EXPECT_EQ(w->log().Count("Unmarked: CenterofMess has no Com marker", LogLevel::Error), 1);
}

TEST(CarFreer, TakesTheTruckToTheTopOfTheSceneWhereItStood) {
  test::TestWorld w;
  GameObject& spawn = w->CreateGameObject("Spawn");
  spawn.transform().SetPosition({10, 0, 5});
  // A moved and turned parent makes local and world pose differ: 90 and 30 degrees add up to a
  // heading of 120. Dropping the parent while keeping the local values would fail below.
  spawn.transform().SetEulerAngles({0, 90, 0});
  GameObject& truck = w->CreateGameObject("Truck", &spawn.transform());
  truck.tag = "Player";
  truck.transform().SetLocalPosition({1, 2, 3});
  truck.transform().SetLocalEulerAngles({0, 30, 0});
  const Vector3 position = truck.transform().position();
  const Quaternion rotation = truck.transform().rotation();
  w->CreateGameObject("Freer").AddComponent<CarFreer>();
  w.Step();
  EXPECT_EQ(truck.transform().parent(), nullptr);
  // Small tolerances allow for rounding when the world pose is turned into a local one.
  EXPECT_LT(Vector3::Distance(truck.transform().position(), position), 1e-4f);
  EXPECT_LT(Quaternion::Angle(truck.transform().rotation(), rotation), 1e-2f);
}

}  // namespace
}  // namespace bw::game
