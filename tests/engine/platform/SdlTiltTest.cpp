#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/SdlTilt.h"
#include "engine/platform/SdlTiltSteer.h"

namespace bw {
namespace {

// What an accelerometer reads when the device is turned clockwise by `turn` degrees in its
// screen plane and leant back by `lean` degrees: "up" in the device's own axes, scaled by g.
struct Reading {
  float x, y, z;
};
Reading Turned(float turn, float lean = 0.f) {
  const float t = turn * static_cast<float>(M_PI) / 180.f, l = lean * static_cast<float>(M_PI) / 180.f;
  const float g = SDL_STANDARD_GRAVITY;
  // A turn of 90 puts x at -g, as the right edge then points down. Leaning moves the pull out of
  // the screen plane into z: at 85 degrees only cos 85, about 0.09 of g, is left in x and y to
  // tell a turn from.
  return {-std::sin(t) * std::cos(l) * g, std::cos(t) * std::cos(l) * g, std::sin(l) * g};
}
float Feed(SdlTiltSteer& s, Reading r) { return s.Feed(r.x, r.y, r.z); }

// Defaults: 4 degrees of dead zone, full lock at 36, so 20 degrees is half lock.
TEST(SdlTiltSteer, SteersByTheTurnFromLevel) {
  struct Case {
    const char* what;
    float level, lean, turn;
    float steer;
  };
  // Past the dead zone the steer is (turn - 4) / 32, so 6 degrees give 2 / 32 and 20 give 0.5.
  // What counts is the difference from level: -90 to -70 is 20 to the right, and 170 to -170 is
  // also 20, not -340.
  const std::vector<Case> cases = {
      {"level itself", 0, 0, 0, 0},
      {"inside the dead zone, right", 0, 0, 3.9f, 0},
      {"inside the dead zone, left", 0, 0, -3.9f, 0},
      {"just past the dead zone starts from zero", 0, 0, 6, 2.f / 32.f},
      {"half lock", 0, 0, 20, 0.5f},
      {"full lock", 0, 0, 36, 1},
      {"past full lock", 0, 0, 50, 1},
      {"turned left", 0, 0, -20, -0.5f},
      {"landscape, top to the left", -90, 0, -70, 0.5f},
      {"landscape, top to the right", 90, 0, 70, -0.5f},
      {"leaning back does not steer", 0, 60, 20, 0.5f},
      {"the short way round past upside down", 170, 0, -170, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdlTiltSteer steer;
    EXPECT_EQ(Feed(steer, Turned(c.level, c.lean)), 0.f) << "the first reading is level";
    EXPECT_NEAR(Feed(steer, Turned(c.turn, c.lean)), c.steer, 1e-4f);
  }
}

TEST(SdlTiltSteer, CalibratingAndFlatReadings) {
  SdlTiltSteer steer;
  steer.Calibrate();  // before any reading: the next one is level
  EXPECT_EQ(Feed(steer, Turned(0, 85)), 0.f) << "lying nearly flat: no level from this";
  EXPECT_EQ(Feed(steer, Turned(20)), 0.f) << "so this is level";
  EXPECT_NEAR(Feed(steer, Turned(40)), 0.5f, 1e-4f);
  const float turned = steer.steer();
  EXPECT_EQ(Feed(steer, Turned(90, 85)), turned) << "a flat reading keeps the steer";
  EXPECT_EQ(steer.Feed(0, 0, 0), turned) << "so does free fall";

  steer.Calibrate();
  EXPECT_EQ(steer.steer(), 0.f) << "the present attitude is level at once";
  // The flat and free-fall readings did not replace the last usable attitude, so level is now 40
  // degrees, and 60 is again half lock.
  EXPECT_EQ(Feed(steer, Turned(40)), 0.f);
  EXPECT_NEAR(Feed(steer, Turned(60)), 0.5f, 1e-4f);
}

SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlTilt, QAndETurnAMakeBelieveDevice) {
  struct Step {
    const char* what;
    std::vector<SDL_Event> events;
    float steer;
  };
  const std::vector<Step> steps = {
      {"q turns left", {Key(SDLK_q, true)}, -1},
      {"auto-repeat changes nothing", {Key(SDLK_q, true, true)}, -1},
      {"e as well: they cancel", {Key(SDLK_e, true)}, 0},
      {"q let go: right", {Key(SDLK_q, false)}, 1},
      {"other keys do not tilt", {Key(SDLK_a, true), Key(SDLK_a, false)}, 1},
      {"e let go: level", {Key(SDLK_e, false)}, 0},
  };
  // Asks for the keys outright, so the test runs the same on a machine that has an accelerometer.
  SdlTilt tilt(SdlTilt::Source::Keys);
  ASSERT_TRUE(tilt.emulated());
  Input in;
  // The steps share one device, so each starts from the keys the step before left held.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    for (const SDL_Event& e : s.events) tilt.Handle(e, in);
    in.Snapshot();
    EXPECT_EQ(in.axis(Axis::Steer), s.steer);
    // The axis stays with the tilt device even at 0, when the keys cancel or are both up.
    EXPECT_EQ(in.axisDevice(Axis::Steer), Device::Tilt);
  }
}

TEST(SdlTilt, TheMakeBelieveDeviceCalibratesAndLetsGoLikeARealOne) {
  SdlTilt tilt(SdlTilt::Source::Keys);
  Input in;
  tilt.Handle(Key(SDLK_q, true), in);
  in.Snapshot();
  ASSERT_EQ(in.axis(Axis::Steer), -1.f);
  tilt.Calibrate(in);  // held turned left: that is level now
  in.Snapshot();
  EXPECT_EQ(in.axis(Axis::Steer), 0.f);
  tilt.Handle(Key(SDLK_q, false), in);
  in.Snapshot();
  EXPECT_EQ(in.axis(Axis::Steer), 1.f) << "back upright is turned right of that level";

  // Upright is level again here, so e would steer right. ReleaseAll comes before the snapshot and
  // its return to upright is queued last, so only 0 is seen.
  tilt.Calibrate(in);
  tilt.Handle(Key(SDLK_e, true), in);
  tilt.ReleaseAll(in);  // focus lost while held
  in.Snapshot();
  EXPECT_EQ(in.axis(Axis::Steer), 0.f);
}

}  // namespace
}  // namespace bw
