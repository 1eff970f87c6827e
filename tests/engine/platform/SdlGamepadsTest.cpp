/*
 * Checks the translation of gamepad buttons and axes into key names and driving axes, and then the
 * life of a pad from plugging in to removal. The fixture sends events by two routes: Pump drains
 * SDL's queue, as filled by the virtual pad, and Feed hands a made-up event straight to the pads
 * to reach states SDL would not produce on demand. Either way the results show in Input only after
 * a Snapshot.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/SdlGamepadAxes.h"
#include "engine/platform/SdlGamepadButtons.h"
#include "engine/platform/SdlGamepads.h"
#include "tests/engine/platform/VirtualGamepad.h"

namespace bw::test {
namespace {

// Buttons the game has no key for must give an empty name, while up and down on the directional
// pad share their names with the page keys.
TEST(SdlGamepadButtons, NamedButtonsAndTheRest) {
  const struct {
    SDL_GameControllerButton button;
    const char* key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, "gamepad_a"},        {SDL_CONTROLLER_BUTTON_B, "gamepad_b"},
      {SDL_CONTROLLER_BUTTON_X, "gamepad_x"},        {SDL_CONTROLLER_BUTTON_Y, "gamepad_y"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "gamepad_lb"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "gamepad_rb"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "pageup"},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "pagedown"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ""},         {SDL_CONTROLLER_BUTTON_START, ""},
      {SDL_CONTROLLER_BUTTON_GUIDE, ""},             {SDL_CONTROLLER_BUTTON_LEFTSTICK, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SdlGamepadButtons::KeyName(c.button), c.key) << c.button;
}

// The part past the dead zone is stretched to the full range, so a value starts from 0 and not
// with a jump. The stick's numbers fit a zone of about 4915: 6500 gives 1585 / 27852 = 0.0569 and
// 18841 gives 13926 / 27852 = 0.5. The triggers' fit about 1633: 17200 gives 15567 / 31134 = 0.5.
TEST(SdlGamepadAxes, TriggersPedalsStickSteersWithDeadZones) {
  const struct {
    const char* what;
    SDL_GameControllerAxis axis;
    Sint16 raw;
    Axis to;
    float value;
  } cases[] = {
      {"right trigger at rest", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, Axis::Throttle, 0},
      {"right trigger rattling", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1500, Axis::Throttle, 0},
      {"right trigger halfway", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 17200, Axis::Throttle, 0.5f},
      {"right trigger pulled", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, Axis::Throttle, 1},
      {"left trigger pulled", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, Axis::Brake, 1},
      {"stick near centre", SDL_CONTROLLER_AXIS_LEFTX, -4900, Axis::Steer, 0},
      {"stick just out of its dead zone starts from zero", SDL_CONTROLLER_AXIS_LEFTX, 6500, Axis::Steer, 0.0569f},
      {"stick halfway right", SDL_CONTROLLER_AXIS_LEFTX, 18841, Axis::Steer, 0.5f},
      {"stick hard left, one step further than right", SDL_CONTROLLER_AXIS_LEFTX, -32768, Axis::Steer, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto reading = SdlGamepadAxes::Translate(c.axis, c.raw);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->axis, c.to);
    EXPECT_NEAR(reading->value, c.value, 1e-3f);
  }
  EXPECT_FALSE(SdlGamepadAxes::Translate(SDL_CONTROLLER_AXIS_LEFTY, 30000)) << "the truck has no use for it";
  EXPECT_FALSE(SdlGamepadAxes::Translate(SDL_CONTROLLER_AXIS_RIGHTX, 30000));
}

// The gamepads with SDL's own event queue, and no window: the pads' events flow all the same.
class SdlGamepadsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Flushed before the pad is plugged in, so that events left by an earlier test are dropped
    // while the new pad's arrival stays in the queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pad = std::make_unique<VirtualGamepad>();
    if (!pad->ok()) GTEST_SKIP() << "SDL has no virtual joysticks here: " << SDL_GetError();
  }

  // Feeds what SDL has queued to the pads, then takes the frame's snapshot.
  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads.Handle(e, input);
    input.Snapshot();
  }
  // An event made up here and handed straight to the pads.
  void Feed(Uint32 type, int which, int what = 0, Sint16 value = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_CONTROLLERAXISMOTION) {
      e.caxis.which = which;
      e.caxis.axis = static_cast<Uint8>(what);
      e.caxis.value = value;
    } else if (type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERBUTTONUP) {
      e.cbutton.which = which;
      e.cbutton.button = static_cast<Uint8>(what);
    } else {
      // SDL gives this field two meanings: a device index when a pad is added, an instance id when
      // it is removed. Callers pass deviceIndex() or id() to match.
      e.cdevice.which = which;
    }
    // Handle must claim these events even when they name a pad it does not have open.
    EXPECT_TRUE(pads.Handle(e, input));
  }

  SdlGamepads pads;  // first: it starts the game-controller subsystem the pad is plugged into
  // Held by pointer so that SetUp can plug it in after the flush and a test can replace it. Being
  // declared after the pads, it is destroyed before them.
  std::unique_ptr<VirtualGamepad> pad;
  Input input;
};

TEST_F(SdlGamepadsTest, PluggedInPadDrivesAndPressesKeys) {
  Pump();
  ASSERT_EQ(pads.count(), 1);
  Feed(SDL_CONTROLLERDEVICEADDED, 42);  // gone before it could be opened
  EXPECT_EQ(pads.count(), 1);

  pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -18841);
  pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
  pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  pad->SetButton(SDL_CONTROLLER_BUTTON_START, true);
  Pump();
  EXPECT_EQ(input.axis(Axis::Throttle), 1.f);
  EXPECT_NEAR(input.axis(Axis::Steer), -0.5f, 1e-3f);
  EXPECT_EQ(input.lastDevice(), Device::Gamepad);
  EXPECT_TRUE(input.GetKeyDown("gamepad_a"));
  EXPECT_TRUE(input.GetKeyDown("pagedown"));

  pad->SetButton(SDL_CONTROLLER_BUTTON_A, false);
  pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  Pump();
  EXPECT_TRUE(input.GetKeyUp("gamepad_a"));
  // Only A and the trigger were let go, so this key stays down until the unplugging at the end of
  // the test releases it.
  EXPECT_TRUE(input.GetKey("pagedown"));
  EXPECT_EQ(input.axis(Axis::Throttle), 0.f);

  // A stick wandering in its dead zone takes nothing from the keyboard.
  input.QueueKeyDown("d");
  Pump();
  // The stick comes back from -18841 to 3000 and then -2000. Both are inside the dead zone and
  // read as 0, so the key pressed in between keeps the steering.
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000);
  Pump();
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -2000);
  Pump();
  EXPECT_EQ(input.axis(Axis::Steer), 1.f);
  EXPECT_EQ(input.axisDevice(Axis::Steer), Device::Keyboard);

  pad->Unplug();
  Pump();
  EXPECT_EQ(pads.count(), 0);
  EXPECT_TRUE(input.GetKeyUp("pagedown"));
}

TEST_F(SdlGamepadsTest, APadThatGoesAwayLetsGoOfWhatItHeld) {
  Pump();
  ASSERT_EQ(pads.count(), 1);
  pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000);
  pad->SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  Pump();
  ASSERT_GT(input.axis(Axis::Brake), 0.5f);
  ASSERT_TRUE(input.GetKey("gamepad_rb"));
  Feed(SDL_CONTROLLERDEVICEADDED, pad->deviceIndex());  // announced again: the same pad, still holding
  EXPECT_EQ(pads.count(), 1);

  // Removal straight after: SDL's own let-go events have not come through.
  Feed(SDL_CONTROLLERDEVICEREMOVED, pad->id());
  // Only a snapshot and no Pump: SDL's queue stays unread, so the releases checked below can come
  // only from how the pads handle the removal.
  input.Snapshot();
  EXPECT_EQ(pads.count(), 0);
  EXPECT_EQ(input.axis(Axis::Brake), 0.f);
  EXPECT_TRUE(input.GetKeyUp("gamepad_rb"));

  // What a pad no longer open still sends is nobody's.
  Feed(SDL_CONTROLLERAXISMOTION, pad->id(), SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  Feed(SDL_CONTROLLERBUTTONDOWN, pad->id(), SDL_CONTROLLER_BUTTON_A);
  input.Snapshot();
  EXPECT_EQ(input.axis(Axis::Brake), 0.f);
  EXPECT_FALSE(input.GetKey("gamepad_a"));

  // Plugged in again, it is a new pad.
  Pump();
  // So far only the pads were told that it left, and SDL still has it plugged in. It has to go for
  // real, with its events drained, before a new one can be counted.
  pad->Unplug();
  Pump();
  // The new pad is plugged in before the assignment destroys the old object, which is why the old
  // one was unplugged by hand above.
  pad = std::make_unique<VirtualGamepad>();
  Pump();
  EXPECT_EQ(pads.count(), 1);
}

}  // namespace
}  // namespace bw::test
