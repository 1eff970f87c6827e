/*
 * Checks the ambient parts of the game: wind sound, tree sizes, turning and floating objects,
 * rain, a timed bar, frame-rate readouts and menu props. Rules available as static functions are
 * tested against tables of numbers. The rest place components in a small test world, step it and
 * read back transforms, flags or texts. Many tests also count log lines, to see that a problem is
 * reported once and the frames carry on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ambient/MenuShaker.h"
#include "game/ambient/VisualCracnk.h"
#include "game/logging/Hooker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/Image.h"
#include "game/ambient/DropScript.h"
#include "game/ambient/FloatControl.h"
#include "game/ambient/FrameRate.h"
#include "game/ambient/RainStarter.h"
#include "game/terrain/WaterEffectEngine.h"
#include "game/ambient/RandomScale.h"
#include "game/ambient/Rotors.h"
#include "game/ambient/Scaler.h"
#include "game/ambient/WaitBar.h"
#include "game/ambient/WindSounder.h"
#include "tests/engine/core/Approx.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

TEST(WindVolume, SilentLowRisingEvenlyFullOnTheTops) {
  const struct {
    float height, volume;
  } cases[] = {{-5.f, 0.f}, {29.9f, 0.f}, {30.f, 0.f}, {37.5f, 0.5f}, {44.9f, 0.9933f}, {45.f, 1.f}, {300.f, 1.f}};
  for (const auto& c : cases) EXPECT_NEAR(WindSounder::ses(c.height), c.volume, 1e-3f) << c.height;
}

// The top grows with the square of the distance up to 1500: at 750 it is 10 * 0.5 * 0.5 = 2.5, and
// from 1500 on it stays at 10. At distance 0 the top is 0, below the bottom of 1, so the range
// comes back reversed.
TEST(RandomScaleRange, TheTopIsHeldBackNearTheMiddle) {
  const struct {
    float distance;
    Vector2 range;
  } cases[] = {{0.f, {1, 0}}, {750.f, {1, 2.5f}}, {1500.f, {1, 10}}, {4000.f, {1, 10}}};
  for (const auto& c : cases) {
    const Vector2 range = RandomScale::RangeAt({1, 10}, c.distance);
    EXPECT_NEAR(range.x, c.range.x, 1e-4f) << c.distance;
    EXPECT_NEAR(range.y, c.range.y, 1e-4f) << c.distance;
  }
  // Drawn for real, a tree 750 m out stays within its bounds and is scaled evenly.
  test::TestWorld tw;
  // The size is drawn at random, so a single tree would prove little about the bounds.
  for (int i = 0; i < 20; ++i) {
    GameObject& tree = tw->CreateGameObject("Tree");
    // 450 and 600 along the two ground axes make a distance of exactly 750.
    tree.transform().SetPosition({450, 0, 600});
    tree.AddComponent<RandomScale>();
    tw.Step();
    const Vector3 scale = tree.transform().localScale();
    EXPECT_GE(scale.x, 1.f);
    EXPECT_LE(scale.x, 2.5f);
    // Exact equality is intended: one drawn number has to serve all three axes.
    EXPECT_EQ(scale.x, scale.y);
    EXPECT_EQ(scale.x, scale.z);
  }
}

TEST(Rotor, TurnsAtTheWindSpeedAboutItsOwnUpFromARandomStart) {
  test::TestWorld tw;
  GameObject& rotor = tw->CreateGameObject("Rotor");
  rotor.AddComponent<rotor_0020speed>().windspeed = 60.f;
  // The first step lets the rotor take its random starting angle; the turn is measured from there.
  tw.Step();
  const Quaternion started = rotor.transform().rotation();
  tw.Step(30);  // half a second
  // 60 degrees a second for 30 frames of a sixtieth gives 30 degrees.
  EXPECT_NEAR(Quaternion::Angle(started, rotor.transform().rotation()), 30.f, 0.2f);
  EXPECT_TRUE(test::Near(rotor.transform().up(), {0, 1, 0}, 1e-4f));
  EXPECT_NEAR(rotor.GetComponent<rotor_0020speed>()->WSc, 1.f, 1e-3f);  // 60 degrees/s at 60 frames/s
}

TEST(Rotationequler, CopiesTheWorldRotationOfItsModel) {
  test::TestWorld tw;
  GameObject& model = tw->CreateGameObject("Post");
  model.transform().SetEulerAngles({0, 70, 10});
  GameObject& parent = tw->CreateGameObject("Swing");
  // The tilted parent makes local and world rotation differ, so copying the local rotation would
  // fail the check.
  parent.transform().SetEulerAngles({30, 0, 0});
  GameObject& sign = tw->CreateGameObject("Board", &parent.transform());
  sign.AddComponent<Rotationequler>().ornek = &model.transform();
  tw.Step();
  EXPECT_TRUE(test::SameRotation(sign.transform().rotation(), model.transform().rotation()));
}

// Sets up a buoy and its centre, which stays at the origin, so the buoy's position is also its
// offset from the centre.
class Floater : public testing::Test {
 protected:
  float_control& Float(Vector3 at, Vector2 speeds, Vector2 frequencies) {
    GameObject& centre = tw->CreateGameObject("Centre");
    GameObject& buoy = tw->CreateGameObject("Buoy");
    buoy.transform().SetPosition(at);
    auto& f = buoy.AddComponent<float_control>();
    f.RotationCentre = &centre.transform();
    // The ranges can still be changed until the first step, when the motion values are drawn from
    // them.
    f.sRange = speeds;
    f.hFrequencyRange = frequencies;
    f.hRange = {0.1f, 0.3f};
    f.hOffset = {0.f, 0.5f};
    return f;
  }
  test::TestWorld tw;
};

TEST_F(Floater, TenUnitsOutAtSpeedOneCirclesAtThirtySixDegreesASecond) {
  // A speed range of 1 to 1 leaves nothing to chance, so the angle can be checked exactly.
  auto& f = Float({10, 2, 0}, {1, 1}, {0.8f, 0.9f});
  tw.Step();
  // The figure fits 360 * speed / distance: 360 * 1 / 10 = 36. The sign is random, hence the
  // absolute value.
  EXPECT_NEAR(std::fabs(f.RotationAngle), 36.f, 1e-3f);
  // Ties the sign of the angle to `rDirection`, which must therefore be 1 or -1.
  EXPECT_EQ(std::fabs(f.RotationAngle) * static_cast<float>(f.rDirection), f.RotationAngle);
  // The drawn frequency of 0.8 to 0.9 lies above the limit of 0.5 whatever the draw, so the cut is
  // sure to happen.
  EXPECT_NEAR(f.hRFrequency, 0.5f, 1e-6f);  // cut to half the speed
  tw.Step(60);
  const Vector3 at = f.transform().position();
  EXPECT_NEAR(std::hypot(at.x, at.z), 10.f, 1e-2f);  // still on its circle
  EXPECT_NEAR(at.y, float_control::BobHeight(tw->time().time(), f.hRFrequency, f.phaseShift, f.hRRange, f.hROffset),
              1e-4f);
  // Start height 2 plus an offset of 0 to 0.5, with a swing of at most 0.3 either way, keeps the
  // height between 1.7 and 2.8.
  EXPECT_GE(at.y, 2.f - 0.3f);
  EXPECT_LE(at.y, 2.5f + 0.3f);
}

TEST_F(Floater, RangesTheWrongWayRoundAreCutWithOneLineEach) {
  auto& f = Float({10, 0, 0}, {4, 0.5f}, {0.2f, 1.f});
  f.hRange = {3, 1};
  tw.Step();
  // The lower bound is brought down to the upper one: {4, 0.5} becomes {0.5, 0.5}.
  EXPECT_EQ(f.sRange, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(f.hRange, (Vector2{1, 1}));
  EXPECT_EQ(tw->log().Count("sRange - x must be lower than y", LogLevel::Warning), 1);
  EXPECT_EQ(tw->log().Count("hRange - x must be lower than y", LogLevel::Warning), 1);
  // `hOffset` is in the right order and must stay out of the log.
  EXPECT_EQ(tw->log().Count("hOffset - x must be lower than y", LogLevel::Warning), 0);
}

TEST_F(Floater, OnItsCentreItStaysFiniteAndStill) {
  // Straight above the centre the distance is 0, and an angle found by dividing by it would be
  // infinite. The angle must be 0 instead, and the position must stay finite.
  auto& f = Float({0, 1, 0}, {0.5f, 4}, {0.2f, 1.f});
  tw.Step(30);
  const Vector3 at = f.transform().position();
  EXPECT_EQ(f.RotationAngle, 0.f);
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
}

TEST_F(Floater, TheKeyRDrawsNewMotionValues) {
  auto& f = Float({10, 0, 0}, {0.5f, 4}, {0.2f, 1.f});
  tw.Step(5);
  // Remembers the drawn values, first to show that plain frames keep them and then that the key
  // replaces them.
  const float speed = f.sRandom, phase = f.phaseShift, amplitude = f.hRRange;
  tw.Step(5);
  EXPECT_EQ(f.sRandom, speed);  // nothing changes by itself
  // A queued key is seen in the step that follows, so press and release each get a step of their
  // own.
  tw->input().QueueKeyDown(float_control::kRedrawKey);
  tw.Step();
  tw->input().QueueKeyUp(float_control::kRedrawKey);
  tw.Step();
  // These compare random floats, so they rely on two draws practically never being equal.
  EXPECT_NE(f.sRandom, speed);
  EXPECT_NE(f.phaseShift, phase);
  EXPECT_NE(f.hRRange, amplitude);
  EXPECT_GE(f.sRandom, 0.5f);
  EXPECT_LE(f.sRandom, 4.f);
}

TEST(ScreenDrop, ShimmersWhileItLastsThenFadesAtOneASecond) {
  float timer = 3.f, alpha = 0.f, peak = 0.f, t = 0.f, peakAt = -1.f;
  const float dt = 0.01f;
  // Drives the rule by hand: Step updates both `timer` and `alpha` in place, and the loop covers
  // the shimmering phase until the timer runs out.
  while (timer > 0.f) {
    DropScript::Step(timer, alpha, dt);
    t += dt;
    peak = std::max(peak, alpha);
    // Looks for 1.89, one step short of the peak, so that rounding in the summed steps cannot make
    // it miss.
    if (peakAt < 0.f && alpha >= 1.89f) peakAt = t;
    EXPECT_GE(alpha, 0.f);
  }
  // The tolerance is a little over one step of 0.01.
  EXPECT_NEAR(peak, 1.9f, 0.011f);
  EXPECT_NEAR(peakAt, 1.9f, 0.02f);  // first at full shimmer, then back to 1 and up again
  const float faded = alpha;
  int frames = 0;
  while (DropScript::Step(timer, alpha, dt)) ++frames;
  // The call that ends the loop is not counted in `frames`, hence the one added. An alpha of 1.5
  // at the start of the fade would take about 150 steps of 0.01 s.
  EXPECT_NEAR(static_cast<float>(frames + 1) * dt, faded, 0.02f);  // one alpha per second
  EXPECT_LE(alpha, 0.f);

  test::TestWorld tw;
  GameObject& drop = tw->CreateGameObject("Drop");
  drop.AddComponent<Image>();
  drop.AddComponent<DropScript>();
  tw.Step();
  EXPECT_GE(drop.transform().localScale().y, 0.8f);
  // The width follows the height: a height of 0.8 goes with a width of 1.04.
  EXPECT_NEAR(drop.transform().localScale().x, drop.transform().localScale().y * 1.3f, 1e-4f);
  tw.RunFor(8.0);  // five seconds at most, then under two of fading
  // The drop removes its own object once it has faded.
  EXPECT_EQ(tw->Find("Drop"), nullptr);
}

// Stands in for the screen effect on "Canvas" and notes what it is told.
class WaterSwitch : public ComponentOf<WaterSwitch> {
 public:
  std::vector<bool> told;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    // Ignores other messages. The argument is read as an integer, and non-zero counts as on.
    if (name != RainStarter::kSetWater) return false;
    told.push_back(MessageInt(arg) != 0);
    return true;
  }
};

TEST(RainZone, TheTruckTurnsTheRainOnOncePerVisit) {
  test::TestWorld tw;
  // The object's name matters, since the zone looks for its screen under "Canvas".
  auto& screen = tw->CreateGameObject("Canvas").AddComponent<WaterSwitch>();
  GameObject& truck = tw->CreateGameObject("Truck");
  // The zone tells the truck by this tag; the log carries none and is passed over.
  truck.tag = "Player";
  auto& body = truck.AddComponent<BoxCollider>();
  GameObject& log = tw->CreateGameObject("Log");
  auto& other = log.AddComponent<BoxCollider>();
  auto& zone = tw->CreateGameObject("RainZone").AddComponent<RainStarter>();
  zone.OnTriggerEnter(other);  // not the truck
  zone.OnTriggerEnter(body);
  // `once` is already set, so the repeated entry sends nothing.
  zone.OnTriggerEnter(body);  // a second collider of the same truck
  EXPECT_EQ(screen.told, (std::vector<bool>{true}));
  zone.OnTriggerExit(body);
  // The same holds on the way out: the first exit clears `once` and sends the message, the second
  // finds nothing to do. The zone is then ready for the next visit.
  zone.OnTriggerExit(body);
  EXPECT_EQ(screen.told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(zone.once);
}

TEST(RainZone, TheScreensRainFollowsTheZone) {
  test::TestWorld tw;
  // Uses the real screen effect in place of the recorder, so this also checks that the effect
  // understands the message the zone sends.
  auto& screen = tw->CreateGameObject("Canvas").AddComponent<WaterEffectEngine>();
  GameObject& truck = tw->CreateGameObject("Truck");
  truck.tag = "Player";
  auto& body = truck.AddComponent<BoxCollider>();
  auto& zone = tw->CreateGameObject("RainZone").AddComponent<RainStarter>();
  zone.OnTriggerEnter(body);
  EXPECT_TRUE(screen.Water);
  zone.OnTriggerExit(body);
  EXPECT_FALSE(screen.Water);
}

TEST(RainZone, WithoutACanvasItSaysSoAndCarriesOn) {
  test::TestWorld tw;
  GameObject& truck = tw->CreateGameObject("Truck");
  truck.tag = "Player";
  auto& body = truck.AddComponent<BoxCollider>();
  auto& zone = tw->CreateGameObject("RainZone").AddComponent<RainStarter>();
  zone.OnTriggerEnter(body);
  // The visit counts as begun even though there was no screen to tell.
  EXPECT_TRUE(zone.once);
  EXPECT_EQ(tw->log().Count("finds no \"Canvas\"", LogLevel::Warning), 1);
}

TEST(WaitBar, FillsInTenRealSecondsEvenWhilePaused) {
  test::TestWorld tw;
  GameObject& panel = tw->CreateGameObject("Panel");
  GameObject& barObject = tw->CreateGameObject("Bar", &panel.transform());
  auto& image = barObject.AddComponent<Image>();
  barObject.AddComponent<WaitBar>().Bar = &image;
  // Stops game time, so a bar that counted scaled time would stay empty.
  tw->time().SetTimeScale(0.f);
  tw.RunFor(5.0);
  // 5 of 10 seconds gives half; the next 5.5 take the total to 10.5, past the end.
  EXPECT_NEAR(image.fillAmount(), 0.5f, 0.01f);
  // The warning marks the moment the bar is full, so it must not appear at half.
  EXPECT_EQ(tw->log().Count("no CallAndShowInterstitial", LogLevel::Warning), 0);
  tw.RunFor(5.5);
  EXPECT_NEAR(image.fillAmount(), 1.f, 1e-6f);  // the image keeps its fill to one
  // Frames keep running for about half a second after the bar is full, so a call repeated each
  // frame would be counted many times.
  EXPECT_EQ(tw->log().Count("no CallAndShowInterstitial", LogLevel::Warning), 1);
}

TEST(FrameRates, TheAverageAndTheRealTimeReadingsAtSixtyFrames) {
  // 1000 ms / 60 = 16.67, shown with one decimal, while the rate has two.
  EXPECT_EQ(ShowFps::Line(60.f), "16.7ms 60.00FPS");
  EXPECT_TRUE(ShowFps::Line(0.f).ends_with("ms 0.00FPS"));  // no frames: a huge but finite frame time

  test::TestWorld tw;
  GameObject& averaged = tw->CreateGameObject("Averaged");
  auto& text = averaged.AddComponent<GuiText>();
  averaged.AddComponent<fps>();
  GameObject& live = tw->CreateGameObject("Live");
  auto& show = live.AddComponent<ShowFps>();
  // Past the half second the averaged reading needs, but short of the full second of the other
  // one.
  tw.RunFor(0.55);
  EXPECT_EQ(text.text, "60.00");
  EXPECT_EQ(tw->Find(ShowFps::kDisplayName), nullptr);  // not before the first second
  tw.RunFor(0.5);
  GameObject* display = tw->Find(ShowFps::kDisplayName);
  ASSERT_NE(display, nullptr);
  tw.RunFor(1.0);  // the first reading also counts the frame it started in; the next is steady
  EXPECT_EQ(display->GetComponent<GuiText>()->text, "16.7ms 60.00FPS");
  EXPECT_EQ(display->GetComponent<GuiText>()->pixelOffset, (Vector2{5, 55}));
  show.SetEnabled(false);
  // The readout's object is gone from the world after this step.
  tw.Step();
  EXPECT_EQ(tw->Find(ShowFps::kDisplayName), nullptr);

  // Without a text of its own the averaged reading has nowhere to show and switches off.
  auto& lonely = tw->CreateGameObject("Lonely").AddComponent<fps>();
  tw.Step();
  EXPECT_FALSE(lonely.enabled());
  EXPECT_EQ(tw->log().Count("fps needs a GuiText", LogLevel::Error), 1);
}

// Ratios of 2 and above give 1: 2340 / 1080 is about 2.17 and qualifies without being whole, while
// 3000 / 1600 = 1.875 does not. A height of 0 gives 0 and must not be divided by.
TEST(CanvasScalerRule, WholeNumberRatiosOfTwoOrMoreFitByHeight) {
  const struct {
    int width, height;
    float match;
  } cases[] = {{1920, 1080, 0.f}, {2000, 1000, 1.f}, {2340, 1080, 1.f}, {3000, 1600, 0.f}, {1280, 0, 0.f}};
  for (const auto& c : cases) EXPECT_EQ(Scaler::MatchFor(c.width, c.height), c.match) << c.width << "x" << c.height;
}

TEST(ScrollUV, TheMainTextureSlidesWithGameTime) {
  test::TestWorld tw;
  GameObject& water = tw->CreateGameObject("Water");
  auto& renderer = water.AddComponent<MeshRenderer>();
  auto& scroll = water.AddComponent<ScrollUV>();
  scroll.scrollSpeed_X = 0.5f;
  scroll.scrollSpeed_Y = -0.25f;
  tw.Step(120);
  const float t = tw->time().time();
  const Vector2 offset = renderer.material().mainTextureOffset();
  // The offset is the total game time times the speed, not a sum of frame steps, so it can be
  // checked against the clock directly.
  EXPECT_NEAR(offset.x, t * 0.5f, 1e-5f);
  EXPECT_NEAR(offset.y, t * -0.25f, 1e-5f);
  // Guards the two checks above, which would also hold if time had stood still at 0.
  EXPECT_GT(t, 1.9f);
}

TEST(MenuShaker, FlicksTheHingeMotorOnAndOffInShortBursts) {
  test::TestWorld tw;
  GameObject& board = tw->CreateGameObject("Board");
  board.AddComponent<Rigidbody>();
  auto& hinge = board.AddComponent<HingeJoint>();
  auto& shaker = board.AddComponent<MenuShaker>();
  int on = 0, off = 0, switches = 0;
  bool was = false;
  for (int i = 0; i < 120; ++i) {
    // Steps of 0.005 s are shorter than the shortest burst of 0.01 s; ordinary frames of a
    // sixtieth would skip over switches.
    tw.Step(1, 0.005);
    (hinge.useMotor() ? on : off) += 1;
    if (hinge.useMotor() != was) ++switches;
    was = hinge.useMotor();
  }
  EXPECT_EQ(shaker.mh.get(), &hinge);
  EXPECT_GT(on, 20);
  EXPECT_GT(off, 20);
  // Even with all bursts at 0.02 s there would be about 30 switches in 0.6 s. The lower limits
  // leave room for the random lengths.
  EXPECT_GT(switches, 10);  // bursts of 0.01 to 0.02 s each way, over 0.6 s
}

TEST(WinchCrank, SlidesBackWithTheWinchSlider) {
  test::TestWorld tw;
  GameObject& canvas = tw->CreateGameObject("Canvas");
  GameObject& power = tw->CreateGameObject("Power", &canvas.transform());
  auto& slider = power.AddComponent<Slider>();
  canvas.AddComponent<Hooker>().Power = &slider;
  GameObject& crank = tw->CreateGameObject("Crank");
  auto& visual = crank.AddComponent<VisualCracnk>();
  // The first step lets the crank find the Hooker on the canvas and, through it, the slider.
  tw.Step();
  // Unhooked, the hook puts the slider back to rest every frame; read it between two frames.
  slider.SetValue(0.4f);
  // Called directly, because a whole step would also run the hook and reset the slider first.
  visual.Update();
  // The slide fits five units for a full slider: 0.4 * -5 = -2 along z.
  EXPECT_TRUE(test::Near(crank.transform().localPosition(), {0, 0, -2}));
}

// Each partner a component looks for when it starts is missing: one line, and the frames go on.
TEST(MissingPartners, EachIsSaidOnceAndNothingBreaks) {
  // `line` is the warning to expect; null means that the case checks only the position.
  const struct {
    const char* name;
    void (*add)(GameObject&);
    const char* line;
  } cases[] = {
      {"wind without a truck", [](GameObject& o) { o.AddComponent<AudioSource>(); o.AddComponent<WindSounder>(); },
       "the wind finds no truck"},
      {"wind without a source", [](GameObject& o) { o.AddComponent<WindSounder>(); }, "no audio source"},
      {"crank without a canvas", [](GameObject& o) { o.AddComponent<VisualCracnk>(); }, "finds no Hooker"},
      {"shaker without a hinge", [](GameObject& o) { o.AddComponent<MenuShaker>(); }, "no hinge joint"},
      {"scaler without a canvas scaler", [](GameObject& o) { o.AddComponent<Scaler>(); }, "no canvas scaler"},
      {"floater without a centre", [](GameObject& o) { o.AddComponent<float_control>(); }, nullptr},
  };
  for (const auto& c : cases) {
    // A fresh world for each case, so that its log holds no lines from the one before.
    test::TestWorld tw;
    GameObject& obj = tw->CreateGameObject(c.name);
    // Away from the origin, so the floater has a real distance to its missing centre.
    obj.transform().SetPosition({3, 1, 4});
    c.add(obj);
    // A warning repeated every frame would be counted 30 times in place of once.
    tw.Step(30);
    if (c.line) {
      EXPECT_EQ(tw->log().Count(c.line, LogLevel::Warning), 1) << c.name;
    }
    // Not a number or infinity here would show that a missing partner got into the arithmetic.
    const Vector3 at = obj.transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << c.name;
  }
}

TEST(GuiText, DrawsThroughAnOverlayAtItsScreenPlace) {
  test::TestWorld tw;
  GameObject& obj = tw->CreateGameObject("Readout");
  // For this text the position is a fraction of the screen: a quarter across and half up. It has
  // to arrive as the label's anchor, with the pixel offset kept apart as its anchored position.
  obj.transform().SetPosition({0.25f, 0.5f, 0});
  auto& text = obj.AddComponent<GuiText>();
  text.text = "hello";
  text.pixelOffset = {5, 55};
  tw.Step();
  // Stops the test here if there is no label, since the lines below dereference it.
  ASSERT_NE(text.label(), nullptr);
  EXPECT_EQ(text.label()->text, "hello");
  const auto* rect = text.label()->GetComponent<RectTransform>();
  EXPECT_EQ(rect->anchorMin, (Vector2{0.25f, 0.5f}));
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{5, 55}));
  // The test makes no canvas itself, so the one found above the label must have been provided for
  // the text.
  EXPECT_NE(Canvas::RootOf(text.label()->gameObject()), nullptr);
}

}  // namespace
}  // namespace bw::game
