/*
 * Turns hand-built SDL events into game input and checks what comes out. Each test pushes events
 * onto SDL's queue, calls Pump() to run one frame, and only then asserts on `input` or on the
 * returned result. The pump and the input live as long as the fixture, so held keys and pointer
 * ids carry over from one Pump() to the next within a test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/CanvasFit.h"

namespace bw::test {
namespace {

// SDL events pushed by hand into a real (offscreen) window's queue, then pumped into Input. The
// window is 640 x 360, so the default canvas fit halves window pixels into canvas units.
class SdlEventPumpTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment. This has to run before
    // the window opens, because SDL reads the variable when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.vsync = false;
    window = Window::Open(options, error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    pump = std::make_unique<SdlEventPump>(*window);
    // Opening a window queues events of its own. Dropping them leaves the first Pump() with
    // nothing but what the test pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  SdlEventPump::Result Pump() {
    const auto result = pump->Poll(input, CanvasFit(window->drawableSize(), {1280, 720}, 0.5f));
    // The snapshot follows the poll so that the asserts see this call's events. Down and up edges
    // last until the next Pump().
    input.Snapshot();
    return result;
  }
  void Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the member filled in has to be the one that belongs to the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    SDL_PushEvent(&e);
  }
  // Unlike the mouse's window pixels, x and y here are fractions of the window from 0 to 1. The
  // touch device is fixed, so fingers differ by `finger` alone.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<SdlEventPump> pump;
  Input input;
};

TEST_F(SdlEventPumpTest, KeysArriveByTheGamesNames) {
  const struct {
    SDL_Keycode key;
    const char* name;
  } keys[] = {{SDLK_n, "n"},   {SDLK_r, "r"},       {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"},
              {SDLK_UP, "up"}, {SDLK_LEFT, "left"}, {SDLK_PAGEUP, "pageup"}, {SDLK_PAGEDOWN, "pagedown"},
              {SDLK_4, "4"},   {SDLK_w, "w"},       {SDLK_F12, "f12"}};
  // Press and release go through separate frames so that each edge can be seen. The release also
  // lets SDLK_AC_BACK count as a fresh press of "escape" right after SDLK_ESCAPE.
  for (const auto& k : keys) {
    Key(k.key, true);
    Pump();
    EXPECT_TRUE(input.GetKeyDown(k.name)) << k.name;
    Key(k.key, false);
    Pump();
    EXPECT_TRUE(input.GetKeyUp(k.name)) << k.name;
  }
}

TEST_F(SdlEventPumpTest, F12AsksForAScreenshotAndFullscreenKeysStayOutOfTheGame) {
  Key(SDLK_F12, true);
  EXPECT_TRUE(Pump().screenshot);
  Key(SDLK_F11, true);
  Key(SDLK_RETURN, true, KMOD_LALT);
  const auto result = Pump();
  EXPECT_FALSE(result.screenshot);
  EXPECT_FALSE(input.GetKeyDown("f11"));
  EXPECT_FALSE(input.GetKeyDown("return"));
  // No release was pushed for the Alt+Enter above. This press can still be a new edge because that
  // one never reached the input.
  Key(SDLK_RETURN, true);
  Pump();
  EXPECT_TRUE(input.GetKeyDown("return")) << "Enter without Alt is the game's";
  Key(SDLK_n, true);
  Pump();
  Key(SDLK_n, true, KMOD_NONE, true);  // auto-repeat
  Pump();
  // A repeat must not make a second down edge, though the key still counts as held.
  EXPECT_FALSE(input.GetKeyDown("n"));
  EXPECT_TRUE(input.GetKey("n"));
}

TEST_F(SdlEventPumpTest, TheMouseAndEachFingerArePointersInCanvasUnits) {
  Mouse(SDL_MOUSEBUTTONDOWN, 320, 90);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a touch's made-up twin
  Pump();
  ASSERT_EQ(input.pointerEvents().size(), 1u);
  EXPECT_EQ(input.pointerEvents()[0].id, 0);
  EXPECT_EQ(input.pointerEvents()[0].phase, PointerPhase::Down);
  // Half a pixel per canvas unit gives 320 / 0.5 = 640 across and 90 / 0.5 = 180 down from the
  // top, so y is 720 - 180 = 540.
  EXPECT_EQ(input.pointerEvents()[0].position, Vector2(640, 540)) << "y runs up from the canvas bottom";

  // Moves within a frame fold into the last one.
  Mouse(SDL_MOUSEMOTION, 100, 100);
  Mouse(SDL_MOUSEMOTION, 200, 180);
  Mouse(SDL_MOUSEBUTTONUP, 200, 180);
  Pump();
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  EXPECT_EQ(input.pointerEvents()[0].position, Vector2(400, 360));
  EXPECT_EQ(input.pointerEvents()[1].phase, PointerPhase::Up);

  Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f);
  Pump();
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  // Id 0 belongs to the mouse, so fingers count from 1 whatever ids SDL gives them.
  EXPECT_EQ(input.pointerEvents()[0].id, 1);
  EXPECT_EQ(input.pointerEvents()[0].position, Vector2(320, 360));
  EXPECT_EQ(input.pointerEvents()[1].id, 2);
  EXPECT_EQ(input.touchCount(), 2);
  // The lift is pushed before the new touch, which frees id 1 in time for finger 1003, while
  // finger 1002 keeps id 2.
  Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.f);
  Pump();
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  EXPECT_EQ(input.pointerEvents()[1].id, 1) << "a new finger takes the lowest free id";
  EXPECT_EQ(input.pointerEvents()[1].position, Vector2(640, 720));
}

TEST_F(SdlEventPumpTest, LosingFocusLetsGoOfEverythingHeld) {
  Key(SDLK_w, true);
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  Pump();
  ASSERT_TRUE(input.GetKey("w"));
  ASSERT_EQ(input.touchCount(), 1);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  e.window.windowID = window->id();
  SDL_PushEvent(&e);
  Pump();
  // No key or finger release was pushed, so the focus event alone has to clear both.
  EXPECT_FALSE(input.GetKey("w"));
  EXPECT_EQ(input.touchCount(), 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(Pump().quit);
}

}  // namespace
}  // namespace bw::test
