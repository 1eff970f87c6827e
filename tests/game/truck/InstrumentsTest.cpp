/*
 * Builds a truck's instrument panel by hand and checks what it makes, shows and reports. The
 * fixture hangs a HUD under the started level's truck; the next simulation step runs the panel's
 * start-up, which adds its elements under "Gauges", where the tests find them by name. From then
 * on data flows one way, from truck fields to texts, bars and needle angles. Two tests write those
 * fields and call Update themselves, so the numbers they check come straight from their tables.
 * The rest cover missing neighbours, parts with no truck above them, and the fan's spin in a bare
 * world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/truck/Needles.h"
#include "game/truck/RPMCanvas.h"
#include "game/truck/UIFan.h"
#include "game/truck/WheelSelector.h"
#include "game/truck/buttondikkat.h"
#include "game/truck/dikkatGecici.h"
#include "tests/support/StartedLevelTest.h"

namespace bw::game {
namespace {

constexpr Color kGreen{0, 1, 0, 1};

class InstrumentsTest : public test::StartedLevelTest {
 protected:
  // The driving screen's panel inside the truck: two bars and a bold speed label under "Gauges".
  RPMCanvas& AddPanel(bool withSpeedLabel = true) {
    GameObject& hud = world().CreateGameObject("HUD", &truck().transform());
    auto& panel = hud.AddComponent<RPMCanvas>();
    GameObject& gauges = world().CreateGameObject("Gauges", &hud.transform());
    // A parent offset other than zero makes a mix-up of local and world positions show in
    // ExpectPlaced.
    gauges.transform().SetLocalPosition({-400, 300, 0});
    // The bars and the label are linked after AddComponent has returned. That is early enough
    // because the panel's start-up waits for the next step.
    panel.Heat = &Bar("HeatBar", gauges);
    panel.RPM = &Bar("RpmBar", gauges);
    if (withSpeedLabel) {
      GameObject& label = world().CreateGameObject("Speed", &gauges.transform());
      label.AddComponent<RectTransform>();
      label.transform().SetLocalPosition({10, 20, 0});
      // No expected element has a scale of 2 or an angle of 15, so one that took over the label's
      // transform would fail the placement check.
      label.transform().SetLocalScale({2, 2, 2});
      label.transform().SetLocalEulerAngles({0, 0, 15});
      Text& text = label.AddComponent<Text>();
      text.bold = true;
      // The made texts are expected to share the bold but not this size: theirs are 140 and 200.
      text.fontSize = 60;
      text.text = "0";
      panel.speed = &text;
    }
    return panel;
  }
  Image& Bar(const char* name, GameObject& parent) {
    GameObject& obj = world().CreateGameObject(name, &parent.transform());
    obj.AddComponent<RectTransform>();
    auto& image = obj.AddComponent<Image>();
    image.type = Image::Type::Filled;
    return image;
  }
  // Searches below the "Gauges" that AddPanel makes, so call AddPanel and step the world first. A
  // missing element throws, which ends the test with its name instead of going on with a null
  // pointer.
  GameObject& Created(const char* name) {
    Transform* t = world().Find("Gauges")->transform().Find(name);
    if (!t) throw std::runtime_error(std::string("not created: ") + name);
    return t->gameObject();
  }
  // The position is relative to the parent and its z must be 0. The angle has a small tolerance,
  // while position and scale must match exactly.
  void ExpectPlaced(const GameObject& obj, Vector2 position, float angle, float scale) {
    const Transform& t = obj.transform();
    EXPECT_EQ(t.localPosition(), (Vector3{position.x, position.y, 0})) << obj.name;
    EXPECT_NEAR(t.localEulerAngles().z, angle, 1e-3f) << obj.name;
    // The two labels that pulse are already swelling; their pulses hold the size they were given.
    Vector3 size = t.localScale();
    if (const auto* pulse = obj.GetComponent<buttondikkat>()) size = {pulse->x, pulse->y, pulse->z};
    if (const auto* pulse = obj.GetComponent<dikkatGecici>()) size = pulse->sp;
    EXPECT_EQ(size, Vector3::one() * scale) << obj.name;
  }
};

TEST_F(InstrumentsTest, StartUpMakesFiveElementsBesideTheSpeedLabelAndHandsThemOn) {
  GameEngine& level1 = level.engine();
  // Two separate textures, set before the step in which start-up hands them to the icons. The
  // pointer comparisons below would catch a swap of the two.
  level1.FanTexture = std::make_shared<Texture>();
  level1.TempTexture = std::make_shared<Texture>();
  // The level's own drive-mode switch takes the text.
  auto& selector = *world().Find("TorqShift")->GetComponent<WheelSelector>();
  RPMCanvas& panel = AddPanel();
  level.tw.Step();

  // Positions are relative to "Gauges" and leave out its own offset. A fontSize of 0 sends a row
  // to the icon branch, which asks for a RectTransform instead of a Text.
  struct Case {
    const char* name;
    Vector2 position;
    float angle, scale;
    int fontSize;  // 0: an icon
  } cases[] = {{"HeatRate", {61, -510}, 0, 1, 140},     {"DangerText", {599, -37}, 40, 1, 200},
               {"DriveMode", {1206, -126}, 0, 1, 200},  {"Fan", {412, -297}, 0, 3, 0},
               {"Temperature", {-285, -514}, 0, 2.737487f, 0}};
  for (const Case& c : cases) {
    GameObject& obj = Created(c.name);
    ExpectPlaced(obj, c.position, c.angle, c.scale);
    ASSERT_TRUE(obj.GetComponent<Graphic>()) << c.name;
    EXPECT_FALSE(obj.GetComponent<Graphic>()->raycastTarget) << c.name << " must not swallow presses";
    if (c.fontSize) {
      const Text* text = obj.GetComponent<Text>();
      ASSERT_TRUE(text) << c.name;
      EXPECT_EQ(text->fontSize, c.fontSize) << c.name;
      EXPECT_TRUE(text->bold) << c.name << " keeps the speed label's look";
    } else {
      EXPECT_TRUE(obj.GetComponent<RectTransform>()) << c.name;
    }
  }

  const Text& danger = *Created("DangerText").GetComponent<Text>();
  EXPECT_EQ(truck().dangerText.get(), &danger);
  // Blank while the engine is cool; the truck itself writes the warning once the heat gets high
  // enough.
  EXPECT_EQ(danger.text, "");
  EXPECT_EQ(danger.color, Color::red());
  EXPECT_TRUE(danger.GetComponent<buttondikkat>());

  EXPECT_EQ(panel.headMultipler.get(), Created("HeatRate").GetComponent<Text>());
  EXPECT_EQ(selector.ckct.get(), Created("DriveMode").GetComponent<Text>());
  // The formula is "2x" plus 4 and the number of extra rear wheels in normal drive, so "2x6" is a
  // truck with two extra wheels.
  EXPECT_EQ(selector.ckct->text, "2x6");  // filled by the selector as soon as it is handed over

  const RawImage& fan = *Created("Fan").GetComponent<RawImage>();
  EXPECT_EQ(panel.fano.get(), &fan.gameObject());
  EXPECT_EQ(fan.color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(fan.texture, level1.FanTexture);
  EXPECT_TRUE(fan.GetComponent<UIFan>());
  EXPECT_EQ(panel.temper.get(), Created("Temperature").GetComponent<RawImage>());
  EXPECT_EQ(panel.temper->texture, level1.TempTexture);
  EXPECT_EQ(panel.temper->color, Color::white());
}

TEST_F(InstrumentsTest, WithoutSelectorOrSpeedLabelThePanelStillRuns) {
  // With the switch renamed, the panel finds nothing to hand the drive-mode text to, so nobody
  // fills it.
  world().Find("TorqShift")->name = "SomeOtherSwitch";
  RPMCanvas& panel = AddPanel();
  level.tw.Step(2);
  EXPECT_EQ(Created("DriveMode").GetComponent<Text>()->text, "");  // no "TorqShift": stays empty

  // Takes the whole HUD away, "Gauges" and the made elements included, so that AddPanel can build
  // a second one whose names do not clash with the first.
  world().Destroy(panel.gameObject());
  RPMCanvas& bare = AddPanel(false);
  level.tw.Step(2);
  // Two steps but one error: the report belongs to start-up and is not repeated each frame.
  EXPECT_EQ(world().log().Count("no speed label", LogLevel::Error), 1);
  EXPECT_FALSE(bare.headMultipler);
  EXPECT_FALSE(truck().dangerText);  // the first panel's label went with it
  // No throttle is applied, so the heat is still 470 after two steps and the bar stands at 470 /
  // 500 = 0.94.
  truck().EngineHeat = 470.f;
  level.tw.Step(2);  // the heat gauge goes on, and the truck copes without a label
  EXPECT_FLOAT_EQ(bare.Heat->fillAmount(), 470.f / 500.f);
}

TEST_F(InstrumentsTest, ReadoutsFollowTheTruck) {
  RPMCanvas& panel = AddPanel();
  level.tw.Step();
  const Text& rate = *panel.headMultipler;
  // The rate is throttle times Heater with one decimal and no leading zero: 0.5 x 1 gives "+.5", 1
  // x 4 gives "+4.0". The bars fill by heat / 500 and rpm / 7000 and stop at 1, so 600 and 7700
  // both read full. Speed loses its fraction, 12.9 becoming "12". Heavy drive tints red, but P
  // wins over it with green.
  struct Case {
    bool park, heavy;
    float heater, gas, heat, rpm, speed;
    const char* rateText;
    Color tint;  // of the rate text and the temperature icon
    float heatFill, rpmFill;
    const char* speedText;
  } cases[] = {
      {false, false, 1, 0.5f, 250, 3500, 12.9f, "+.5", Color::white(), 0.5f, 0.5f, "12"},
      {false, true, 4, 1, 450, 7700, 0.99f, "+4.0", Color::red(), 0.9f, 1, "0"},
      {false, false, 1, 0, 600, 0, 60, "+.0", Color::white(), 1, 0, "60"},
      {true, true, 4, 1, 100, 7000, 5, "- 5", kGreen, 0.2f, 1, "5"},  // the figure at P is fixed
  };
  for (const Case& c : cases) {
    ZVC_CarControllerV3& t = truck();
    t.ParkPos = c.park;
    // The mode flag and Heater are set separately here. ChangeWheel would set both, but it also
    // touches the gears and the shared settings.
    t.applyEngineTorqueToExtraRearWheelColliders = c.heavy;
    t.Heater = c.heater;
    t.gasInput = c.gas;
    t.EngineHeat = c.heat;
    t.engineRPM = c.rpm;
    t.speed = c.speed;
    panel.Update();  // no simulation in between to move what was set
    EXPECT_EQ(rate.text, c.rateText) << c.rateText;
    EXPECT_EQ(rate.color, c.tint) << c.rateText;
    EXPECT_EQ(panel.temper->color, c.tint) << c.rateText;
    // The fan icon shows at P, the position in which the engine is cooled.
    EXPECT_EQ(panel.fano->activeSelf(), c.park) << c.rateText;
    EXPECT_FLOAT_EQ(panel.Heat->fillAmount(), c.heatFill) << c.rateText;
    EXPECT_FLOAT_EQ(panel.RPM->fillAmount(), c.rpmFill) << c.rateText;
    EXPECT_EQ(panel.speed->text, c.speedText) << c.rateText;
  }
}

TEST_F(InstrumentsTest, NeedlesTurnToTheirValueTimesMaxAngleUnclampedLastFlagWinning) {
  GameObject& obj = world().CreateGameObject("Needle", &truck().transform());
  auto& needle = obj.AddComponent<Needles>();
  needle.MaxAngle = 270.f;
  // Runs the needle's start-up, which has to find the truck above it before Update is called by
  // hand.
  level.tw.Step();
  // The angle is 270 times the value's share of full scale: heat 450 / 500 gives 243, 7700 / 7000
  // rpm gives 297, 110 / 220 km/h gives 135 and throttle 0.25 gives 67.5.
  struct Case {
    bool rpm, kmh, input, heat;
    float expected;
  } cases[] = {
      {false, false, false, true, 243},  // heat 450
      {true, false, false, false, 297},  // 7700 of 7000 rpm: past full scale
      {false, true, false, false, 135},  // 110 of 220 km/h
      {false, false, true, false, 67.5f},  // effective throttle 0.25
      {true, true, true, true, 243},     // all set: the heat wins
  };
  for (const Case& c : cases) {
    ZVC_CarControllerV3& t = truck();
    t.EngineHeat = 450.f;
    t.engineRPM = 7700.f;
    t.speed = 110.f;
    t.maxspeed = 220.f;
    t.maxEngineRPM = 7000.f;
    // Fuel on, no gear change and no cut leave the throttle undiminished, so the needle sees the
    // full 0.25 of gasInput.
    t.fuelInput = 1.f;
    t.changingGear = false;
    t.cutGas = false;
    t.gasInput = 0.25f;
    needle.RPM = c.rpm, needle.KMH = c.kmh, needle.Input = c.input, needle.Heat = c.heat;
    needle.Update();
    EXPECT_NEAR(obj.transform().localEulerAngles().z, c.expected, 1e-3f) << c.expected;
  }
  // All flags are still set from the last row, so the heat counts: 270 x 520 / 500 = 280.8. That
  // is below 360, so the angle does not wrap round and the comparison holds.
  truck().EngineHeat = 520.f;
  needle.Update();
  EXPECT_GT(obj.transform().localEulerAngles().z, 270.f);
}

TEST_F(InstrumentsTest, PartsOutsideATruckSayWhyAndStayPut) {
  GameObject& loose = world().CreateGameObject("LooseNeedle");
  loose.AddComponent<Needles>().Heat = true;
  GameObject& hud = world().CreateGameObject("LooseHUD");
  hud.AddComponent<RPMCanvas>();
  // The second step runs both parts again after their failed start-up; a count of 1 means that
  // they do not report it each frame.
  level.tw.Step(2);
  EXPECT_EQ(world().log().Count("LooseNeedle: Needles is not inside a truck", LogLevel::Error), 1);
  EXPECT_EQ(world().log().Count("LooseHUD: RPMCanvas is not inside a truck", LogLevel::Error), 1);
  EXPECT_EQ(loose.transform().localEulerAngles().z, 0.f);
}

TEST(UIFanSpin, HalfATurnPerSecondAboutZ) {
  test::TestWorld w;
  GameObject& fan = w->CreateGameObject("Fan");
  fan.AddComponent<UIFan>();
  // 180 degrees a second is 3 degrees a frame, and 15 frames make 45. The tolerance of half a
  // degree is less than one frame's turn, so the fan must move in the first step too.
  w.Step(15);  // a quarter of a second
  EXPECT_NEAR(fan.transform().localEulerAngles().z, 45.f, 0.5f);
  EXPECT_NEAR(fan.transform().localEulerAngles().x, 0.f, 1e-3f);
}

}  // namespace
}  // namespace bw::game
