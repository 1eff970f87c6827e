/*
 * Drives the steering wheel, the left and right buttons and the tilt axis with queued input, and
 * checks what reaches the controller's steerInput. SteeringRig builds the canvas, the controls
 * and, if asked, the controller and the method switch in a world of its own. Input is queued first
 * and takes effect in the next Step, which dispatches pointer events within that frame. The wheel
 * is tested alone first, then the choice of method, then the effect of sensitivity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_PedalRegistry.h"
#include "vehicle/ZVC_Settings.h"
#include "vehicle/ZVC_SteeringControls.h"
#include "vehicle/ZVC_SteeringWheel.h"
#include "vehicle/ZVC_UIController.h"

namespace bw::vehicle {
namespace {

// A driving screen of the three steering controls (the wheel and the two buttons) on a canvas,
// worked by pointer events through the event system as a player's fingers work them, and, when
// asked, a controller reading them and the switch that shows the chosen method's control.
class SteeringRig {
 public:
  // The wheel covers x 100 to 300, and the 150-wide buttons cover 425 to 575 and 625 to 775.
  // Nothing overlaps, so a press lands on one control at most.
  static constexpr Vector2 kWheelCentre{200, 150};
  static constexpr float kWheelRadius = 100;
  static constexpr Vector2 kLeftAt{500, 100}, kRightAt{700, 100};

  // Without the controller, car stays null and the wheel can be examined alone. Without the method
  // switch, the wheel and both buttons stay showing whatever method is chosen.
  struct Options {
    bool controller = true;
    bool methodSwitch = true;
  };

  explicit SteeringRig(Options options) {
    GameObject& canvas = w->CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {1000, 500};
    canvas.AddComponent<RectTransform>();
    GameObject& wheelObj = Element(canvas, "SteeringWheel", kWheelCentre, 2 * kWheelRadius);
    wheel = &wheelObj.AddComponent<ZVC_SteeringWheel>();
    left = &Button(canvas, "Left", kLeftAt, ZVC_PedalRole::Left);
    right = &Button(canvas, "Right", kRightAt, ZVC_PedalRole::Right);
    if (options.methodSwitch) {
      auto& controls = canvas.AddComponent<ZVC_SteeringControls>();
      controls.wheel = &wheelObj;
      controls.buttons = {&left->gameObject(), &right->gameObject()};
    }
    if (options.controller) {
      car = &w->CreateGameObject("Truck").AddComponent<ZVC_CarController>();
      settings().useAutomaticGear = false;
    }
    // One frame passes before a test touches the rig, so the test starts with the components
    // already running.
    Step();
  }

  ZVC_Settings& settings() { return ZVC_Settings::Instance(*w); }
  // Chooses the method, and lets a frame go by for its control to show.
  void Use(ZVC_SteerMethod method) {
    // Both flags are written each time, so at most one is true and no earlier choice lingers.
    // Buttons has no flag of its own: it is what remains when both are false.
    settings().useSteeringWheelForSteering = method == ZVC_SteerMethod::Wheel;
    settings().useAccelerometerForSteering = method == ZVC_SteerMethod::Tilt;
    Step();
  }

  // A point `degrees` round the wheel's centre (anticlockwise from the right), `share` of its
  // radius out.
  static Vector2 OnWheel(float degrees, float share = 0.8f) {
    // With the default share, 90 degrees gives (200, 230), which is 80 above the centre. A share
    // of 0 gives the centre itself, whatever the angle.
    const float a = degrees * kDeg2Rad;
    return kWheelCentre + Vector2{std::cos(a), std::sin(a)} * (share * kWheelRadius);
  }
  void Pointer(PointerPhase phase, Vector2 at, int id = 1) { w->input().QueuePointer({id, at, phase}); }
  // Grips the wheel at its top and drags it round clockwise by `degrees`, in quarter turns at most.
  void TurnWheel(float degrees, int id = 1) {
    // The grip point is fixed at 90 degrees, and positive degrees go clockwise by lowering the
    // angle. A turn of -180 therefore ends at 270 degrees, the bottom of the wheel.
    Pointer(PointerPhase::Down, OnWheel(90), id);
    // No move exceeds 45 degrees: 202.5 gives ceil(4.5) = 5 moves of 40.5. Short moves keep the
    // direction plain, since a single jump of more than half a turn looks the same as a shorter
    // one the other way. Zero degrees gives no moves, just the grip.
    const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / 45.f));
    for (int i = 1; i <= steps; ++i) Pointer(PointerPhase::Move, OnWheel(90 - degrees * i / steps), id);
    // The press and its moves were all queued beforehand, so the whole drag is handed out in this
    // one frame. The pointer stays down afterwards, and a test that wants the wheel free must
    // queue the Up itself.
    Step();
  }

  // A frame in which the event system hands out what was queued.
  void Step() {
    // Posted anew for each frame and before w.Step(), so that the dispatch belongs to the frame
    // about to run. Calling w.Step() directly would leave the pointer events undelivered.
    w->PostInputAction([this] { events.Process(); });
    w.Step();
  }
  void RunFor(double seconds) {
    // The small slack keeps rounding in the running sum from adding a frame. A time that is not a
    // whole number of frames is rounded up.
    for (double t = 0; t < seconds - 1e-9; t += test::TestWorld::kFrame) Step();
  }

  // Must be declared before events, which is constructed from it: members are built in this order
  // and destroyed in reverse. The pointers below own nothing; they refer to components of objects
  // created in this world.
  test::TestWorld w;
  EventSystem events{*w};
  ZVC_SteeringWheel* wheel = nullptr;
  ZVC_UIController* left = nullptr;
  ZVC_UIController* right = nullptr;
  ZVC_CarController* car = nullptr;

 private:
  GameObject& Element(GameObject& parent, const char* name, Vector2 centre, float size) {
    GameObject& obj = w->CreateGameObject(name, &parent.transform());
    auto& rt = obj.AddComponent<RectTransform>();
    // Pinning both anchors to the same corner makes the anchored position a plain offset from it,
    // so the constants above serve both for placing the controls and for pointing at them.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.sizeDelta = {size, size};
    rt.SetAnchoredPosition(centre);
    obj.AddComponent<Image>();
    return obj;
  }
  ZVC_UIController& Button(GameObject& parent, const char* name, Vector2 centre, ZVC_PedalRole role) {
    auto& button = Element(parent, name, centre, 150).AddComponent<ZVC_UIController>();
    button.role = role;
    return button;
  }
};

// ---- the wheel ------------------------------------------------------------------------------------

struct Drag {
  int pointer;
  PointerPhase phase;
  float degrees;  // round the centre, anticlockwise from the right
  // Distance from the centre as a fraction of the radius; the cases use 0.1 and 0 to pass near or
  // press on the middle.
  float share = 0.8f;
};

struct DragCase {
  const char* name;
  std::vector<Drag> drags;
  // Expected turn in degrees, clockwise positive, which is the opposite sense to Drag::degrees.
  float turn;
};

TEST(SteeringWheel, TurnsByTheDragRoundItsCentreUpToItsStops) {
  using P = PointerPhase;
  // Going from 90 to 0 is a clockwise quarter, so +90. Round and round adds up to 450 and stops at
  // 270. Dragged back, the wheel has been pulled through 360 but holds 270, and 45 the other way
  // gives 225, because the overshoot is not stored. Across the middle, the jump from 0 to 180
  // counts for nothing, leaving 90 + 10 = 100.
  const std::vector<DragCase> cases = {
      {"a quarter clockwise turns right", {{1, P::Down, 90}, {1, P::Move, 0}}, 90},
      {"anticlockwise turns left", {{1, P::Down, 90}, {1, P::Move, 135}, {1, P::Move, 180}}, -90},
      {"where it is gripped does not matter", {{1, P::Down, -30}, {1, P::Move, -60}}, 30},
      {"round and round adds up, to the stop",
       {{1, P::Down, 90}, {1, P::Move, 0}, {1, P::Move, -90}, {1, P::Move, 180}, {1, P::Move, 90}, {1, P::Move, 0}},
       270},
      {"dragged back, it leaves the stop at once",
       {{1, P::Down, 90}, {1, P::Move, 0}, {1, P::Move, -90}, {1, P::Move, 180}, {1, P::Move, 90}, {1, P::Move, 135}},
       225},
      {"across the middle it does not jerk round",
       {{1, P::Down, 90}, {1, P::Move, 0}, {1, P::Move, 0, 0.1f}, {1, P::Move, 180}, {1, P::Move, 170}}, 100},
      {"a press in the middle takes hold once out of it", {{1, P::Down, 0, 0}, {1, P::Move, 0}, {1, P::Move, -90}}, 90},
      {"a second finger does not turn it", {{1, P::Down, 90}, {2, P::Down, 0}, {2, P::Move, -90}}, 0},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    SteeringRig rig({.controller = false, .methodSwitch = false});
    for (const Drag& d : c.drags) rig.Pointer(d.phase, SteeringRig::OnWheel(d.degrees, d.share), d.pointer);
    rig.Step();
    // No case queues an Up, so the first finger still has hold at the end, even where a second one
    // came down.
    EXPECT_TRUE(rig.wheel->held());
    EXPECT_NEAR(rig.wheel->turn(), c.turn, 0.01f);
    EXPECT_NEAR(rig.wheel->deflection(), c.turn / rig.wheel->maxTurn, 1e-4f);
    // Its picture turns with it, clockwise being a negative turn on the canvas (a whole turn
    // looks the same).
    const float shown = rig.wheel->GetComponent<RectTransform>()->TurnOnCanvas();
    // The remainder removes whole turns. For a turn of 270 the picture may read as -270 or +90
    // degrees; adding 270 gives 0 or 360, and both reduce to 0.
    EXPECT_NEAR(std::remainder(shown + c.turn * kDeg2Rad, 2 * kPi), 0.f, 1e-3f);
  }
}

TEST(SteeringWheel, LetGoItWindsBackToTheCentreAtASteadyRate) {
  SteeringRig rig({.controller = false, .methodSwitch = false});
  ZVC_SteeringWheel& wheel = *rig.wheel;
  rig.TurnWheel(-180);
  rig.RunFor(0.5);
  EXPECT_FLOAT_EQ(wheel.turn(), -180.f) << "held, it stays turned";

  rig.Pointer(PointerPhase::Up, SteeringRig::OnWheel(270));
  rig.RunFor(0.25);
  EXPECT_FALSE(wheel.held());
  // The tolerance is one sixtieth of a second of winding back, plus a little for rounding, since
  // the return advances in whole frames.
  EXPECT_NEAR(wheel.turn(), -180.f + wheel.returnRate * 0.25f, wheel.returnRate / 60.f + 0.01f);
  rig.RunFor(0.5);
  // Exactly zero, so the last step must stop at the centre and not swing past it. Winding back 180
  // degrees in 0.75 s needs at least about 240 degrees a second, while the check at 0.25 s needs
  // no more than about 720. A new default returnRate outside that range calls for new times here.
  EXPECT_EQ(wheel.turn(), 0.f);
  EXPECT_NEAR(wheel.GetComponent<RectTransform>()->TurnOnCanvas(), 0.f, 1e-5f);

  // Hidden while held, it lets go and stands straight, and nobody reads it.
  rig.TurnWheel(120);
  // No frame runs between hiding the wheel and the checks, so letting go, straightening and
  // leaving the registry must all happen within SetActive. The same goes for its return to the
  // registry below.
  wheel.gameObject().SetActive(false);
  EXPECT_FALSE(wheel.held());
  EXPECT_EQ(wheel.turn(), 0.f);
  EXPECT_EQ(ZVC_PedalRegistry::Instance(*rig.w).Wheel(), nullptr);
  wheel.gameObject().SetActive(true);
  EXPECT_EQ(ZVC_PedalRegistry::Instance(*rig.w).Wheel(), &wheel);
}

// ---- the methods ----------------------------------------------------------------------------------

enum class Control { Wheel, Buttons, Tilt };

const char* NameOf(ZVC_SteerMethod m) {
  switch (m) {
    case ZVC_SteerMethod::Wheel: return "wheel";
    case ZVC_SteerMethod::Buttons: return "buttons";
    case ZVC_SteerMethod::Tilt: return "tilt";
  }
  // Reached only by a value outside the enumerators; leaving out a default case lets compilers
  // warn when a new method is not named here.
  return "?";
}

// Steers right with the control as a player would: the wheel dragged a quarter turn, the right
// button held, the device turned to half its travel.
void SteerRightWith(SteeringRig& rig, Control control) {
  switch (control) {
    case Control::Wheel: rig.TurnWheel(90); break;
    case Control::Buttons: rig.Pointer(PointerPhase::Down, SteeringRig::kRightAt); break;
    case Control::Tilt: rig.w->input().QueueAxis(Axis::Steer, 0.5f, Device::Tilt); break;
  }
  // A second lets the steering build up before it is read. If the control is hidden, the queued
  // press simply finds nothing there to work.
  rig.RunFor(1.0);
}

TEST(SteeringMethods, OnlyTheChosenMethodsControlShowsAndSteers) {
  struct Case {
    ZVC_SteerMethod method;
    Control control;
    bool steers;
  };
  // Nine pairs, three of which steer, each run with and without the switch. The match compares the
  // enums' numbers, so Control must keep the same order as ZVC_SteerMethod.
  std::vector<Case> cases;
  for (ZVC_SteerMethod m : {ZVC_SteerMethod::Wheel, ZVC_SteerMethod::Buttons, ZVC_SteerMethod::Tilt})
    for (Control c : {Control::Wheel, Control::Buttons, Control::Tilt})
      cases.push_back({m, c, static_cast<int>(m) == static_cast<int>(c)});

  // With the switch the other methods' controls are hidden; without it (data that leaves them
  // all showing) the controller still reads only the chosen one.
  for (bool methodSwitch : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(c.method)) + " steering, control " + std::to_string(static_cast<int>(c.control)) +
                   (methodSwitch ? "" : ", all shown"));
      SteeringRig rig({.controller = true, .methodSwitch = methodSwitch});
      rig.Use(c.method);
      if (methodSwitch) {
        EXPECT_EQ(rig.wheel->gameObject().activeSelf(), c.method == ZVC_SteerMethod::Wheel);
        EXPECT_EQ(rig.left->gameObject().activeSelf(), c.method == ZVC_SteerMethod::Buttons);
        EXPECT_EQ(rig.right->gameObject().activeSelf(), c.method == ZVC_SteerMethod::Buttons);
      }
      SteerRightWith(rig, c.control);
      // The limit sits just below the weakest expected result: a quarter turn of the wheel is
      // 90/270, or a third, at zero sensitivity. The unchosen controls must give exactly zero.
      if (c.steers)
        EXPECT_GT(rig.car->steerInput, 0.3f);
      else
        EXPECT_EQ(rig.car->steerInput, 0.f);
    }
}

TEST(SteeringMethods, KeysAndTheStickSteerUnderEveryMethod) {
  for (ZVC_SteerMethod method : {ZVC_SteerMethod::Wheel, ZVC_SteerMethod::Buttons, ZVC_SteerMethod::Tilt}) {
    SCOPED_TRACE(NameOf(method));
    SteeringRig rig({});
    rig.Use(method);
    Input& input = rig.w->input();
    input.QueueKeyDown("d");
    rig.RunFor(1.0);
    EXPECT_FLOAT_EQ(rig.car->steerInput, 1.f);
    // The release and the opposite press are queued for the same frame, so steering has one second
    // to swing from 1 right across to -1.
    input.QueueKeyUp("d");
    input.QueueKeyDown("left");
    rig.RunFor(1.0);
    EXPECT_FLOAT_EQ(rig.car->steerInput, -1.f);
    // Back to zero before the stick is tried, so that no key is still steering when -0.6 is
    // expected unchanged.
    input.QueueKeyUp("left");
    rig.RunFor(1.0);
    EXPECT_FLOAT_EQ(rig.car->steerInput, 0.f);
    input.QueueAxis(Axis::Steer, -0.6f, Device::Gamepad);
    rig.RunFor(1.0);
    EXPECT_FLOAT_EQ(rig.car->steerInput, -0.6f);
  }
}

TEST(SteeringMethods, SensitivityShapesTheWheelAndTheTiltButNotKeysButtonsOrStick) {
  struct Case {
    const char* what;
    ZVC_SteerMethod method;
    // A plain function pointer suffices because the lambdas below capture nothing.
    void (*steer)(SteeringRig&);
    float gentle, middle, sharp;  // steer at sensitivity 0, 0.5 and 1
  };
  // For wheel and tilt, sensitivities 0, 0.5 and 1 multiply the deflection by 1, 4/3 and 2, capped
  // at full lock. A 90-degree turn is 1/3 of 270 and gives 1/3, 4/9 and 2/3. A turn of 202.5 is
  // 0.75 and gives 0.75, 1, and 1.5 cut to 1. The key, button and stick rows stay the same across
  // all three.
  const Case cases[] = {
      {"wheel a third round", ZVC_SteerMethod::Wheel, [](SteeringRig& r) { r.TurnWheel(90); }, 1.f / 3, 4.f / 9, 2.f / 3},
      {"wheel three quarters round: full lock in the middle", ZVC_SteerMethod::Wheel,
       [](SteeringRig& r) { r.TurnWheel(202.5f); }, 0.75f, 1, 1},
      {"wheel round to the stop: full lock however gentle", ZVC_SteerMethod::Wheel,
       [](SteeringRig& r) { r.TurnWheel(270); }, 1, 1, 1},
      {"tilted 0.3 of its travel", ZVC_SteerMethod::Tilt,
       [](SteeringRig& r) { r.w->input().QueueAxis(Axis::Steer, 0.3f, Device::Tilt); }, 0.3f, 0.4f, 0.6f},
      {"key", ZVC_SteerMethod::Wheel, [](SteeringRig& r) { r.w->input().QueueKeyDown("d"); }, 1, 1, 1},
      {"button", ZVC_SteerMethod::Buttons,
       [](SteeringRig& r) { r.Pointer(PointerPhase::Down, SteeringRig::kRightAt); }, 1, 1, 1},
      {"stick", ZVC_SteerMethod::Tilt,
       [](SteeringRig& r) { r.w->input().QueueAxis(Axis::Steer, 0.3f, Device::Gamepad); }, 0.3f, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    const float expected[] = {c.gentle, c.middle, c.sharp};
    for (int i = 0; i < 3; ++i) {
      const float sensitivity = 0.5f * static_cast<float>(i);
      SCOPED_TRACE(std::string(c.what) + " at sensitivity " + std::to_string(sensitivity));
      SteeringRig rig({});
      rig.Use(c.method);
      // Set before the control is worked, so the whole movement is read at this sensitivity. The
      // rig is new for each value, so no held key or turned wheel carries over.
      rig.settings().steerSensitivity = sensitivity;
      c.steer(rig);
      rig.RunFor(1.0);
      EXPECT_NEAR(rig.car->steerInput, expected[i], 1e-3f);
    }
  }
}

}  // namespace
}  // namespace bw::vehicle
