/*
 * Drives an SdlEventPump with real SDL events and a virtual gamepad and checks what arrives in
 * Input, plus the pump's vibration motor. A test plugs in or pushes something, calls Poll to pump
 * and snapshot in one go, and then reads the axes and keys. Tests skip where SDL offers no
 * offscreen window or virtual joystick.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/SdlAccelerometer.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/Window.h"
#include "engine/render/CanvasFit.h"
#include "tests/engine/platform/VirtualGamepad.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// The pump in a real (offscreen) window, with gamepads plugged in through SDL and keys pushed
// into SDL's queue: the devices reach Input the way they do in the game.
class SdlEventPumpDevicesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, leaves a video driver already chosen in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // An offscreen window never has focus, and SDL holds pads' events back from unfocused ones.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string error;
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.vsync = false;
    window = Window::Open(options, error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    pump = std::make_unique<SdlEventPump>(*window);
    // Drops what opening the window left in the queue. A test plugs its pad in after this, so the
    // pad's arrival event is kept.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void Poll() {
    pump->Poll(input, CanvasFit(window->drawableSize(), {1280, 720}, 0.5f));
    input.Snapshot();
  }
  // SDL_Event is a union, so a window event's own fields are written last. The key stored before
  // them is then SDLK_UNKNOWN, which is 0 and leaves nothing behind.
  void Push(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    if (type == SDL_WINDOWEVENT) {
      e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
      e.window.windowID = window->id();
    }
    SDL_PushEvent(&e);
  }

  std::unique_ptr<Window> window;
  // Built on the window, so it is declared after it and destroyed before it.
  std::unique_ptr<SdlEventPump> pump;
  Input input;
};

TEST_F(SdlEventPumpDevicesTest, PadsComeAndGoAndLetGoWhenFocusIsLost) {
  VirtualGamepad pad;
  if (!pad.ok()) GTEST_SKIP() << "SDL has no virtual joysticks here";
  Poll();
  ASSERT_EQ(pump->gamepadCount(), 1);
  pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  Push(SDL_KEYDOWN, SDLK_s);
  Poll();
  EXPECT_EQ(input.axis(Axis::Throttle), 1.f);
  EXPECT_EQ(input.axis(Axis::Brake), 1.f) << "the keyboard's brake beside the pad's throttle";
  EXPECT_TRUE(input.GetKeyDown("pageup"));

  // Neither the pad nor the keyboard has let go of anything here; the loss of focus alone must
  // bring both pedals to 0 and release the key.
  Push(SDL_WINDOWEVENT);
  Poll();
  EXPECT_EQ(input.axis(Axis::Throttle), 0.f);
  EXPECT_EQ(input.axis(Axis::Brake), 0.f);
  EXPECT_TRUE(input.GetKeyUp("pageup"));

  pad.Unplug();
  Poll();
  EXPECT_EQ(pump->gamepadCount(), 0);
}

TEST_F(SdlEventPumpDevicesTest, QAndETiltWhereThereIsNoAccelerometer) {
  if (SdlAccelerometer::OpenFirst()) GTEST_SKIP() << "this device tilts for real";
  Push(SDL_KEYDOWN, SDLK_q);
  Poll();
  EXPECT_TRUE(input.GetKeyDown("q")) << "still a key for the game";
  EXPECT_EQ(input.axis(Axis::Steer), -1.f);
  EXPECT_EQ(input.lastDevice(), Device::Tilt);

  input.RequestTiltCalibration();  // held turned left: that is level now
  Poll();
  EXPECT_EQ(input.axis(Axis::Steer), 0.f);
  // Level was taken while q steered to -1, so coming back upright is the same distance to the
  // right.
  Push(SDL_KEYUP, SDLK_q);
  Poll();
  EXPECT_EQ(input.axis(Axis::Steer), 1.f);
}

TEST_F(SdlEventPumpDevicesTest, VibrationRumblesThePadUntilThePumpIsGone) {
  VirtualGamepad pad;
  if (!pad.ok()) GTEST_SKIP() << "SDL has no virtual joysticks here";
  TestWorld w;
  Vibration::Register(*w, pump->vibration());
  Poll();
  Vibration::Vibrate(*w);
  EXPECT_EQ(pad.rumbles.size(), 1u);

  // The world still has the vibration registered, but its motor goes with the pump, so the next
  // call must log that there is none and leave the pad's count at 1.
  pump.reset();
  Vibration::Vibrate(*w);
  EXPECT_EQ(pad.rumbles.size(), 1u);
  EXPECT_EQ(w->log().Count("no vibration motor", LogLevel::Info), 1);
}

}  // namespace
}  // namespace bw::test
