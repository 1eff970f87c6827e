/*
 * Replays scripted frames of key, axis and pointer events into an Input and checks which device
 * ends up in charge of throttle, brake and steering. Play queues each frame's events in order and
 * closes the frame with one Snapshot, so both the order within a frame and the split into frames
 * are part of a case. The values and devices are read only after the last frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace bw {
namespace {

// One queued thing; a frame is a list of them, snapshotted together.
struct Ev {
  // Tells which of the fields below count: Down uses key and device, Up only the key, Value uses
  // axis, value and device, and Pointer none of them.
  enum class Kind { Down, Up, Value, Pointer } kind;
  std::string key{};
  Axis axis = Axis::Throttle;
  float value = 0.f;
  Device device = Device::Keyboard;
};
Ev Down(std::string key, Device d = Device::Keyboard) { return {Ev::Kind::Down, std::move(key), {}, 0.f, d}; }
Ev Up(std::string key) { return {Ev::Kind::Up, std::move(key)}; }
Ev Val(Axis a, float v, Device d) { return {Ev::Kind::Value, {}, a, v, d}; }
Ev Touch() { return {Ev::Kind::Pointer}; }

constexpr Axis kT = Axis::Throttle, kB = Axis::Brake, kS = Axis::Steer;
constexpr Device kKeys = Device::Keyboard, kPad = Device::Gamepad, kTouch = Device::Touch, kTilt = Device::Tilt;

// An empty list of frames takes no snapshot, which leaves the Input as constructed; the first case
// relies on that.
void Play(Input& in, const std::vector<std::vector<Ev>>& frames) {
  for (const auto& frame : frames) {
    for (const Ev& e : frame) {
      switch (e.kind) {
        case Ev::Kind::Down:
          in.QueueKeyDown(e.key, e.device);
          break;
        case Ev::Kind::Up:
          in.QueueKeyUp(e.key);
          break;
        case Ev::Kind::Value:
          in.QueueAxis(e.axis, e.value, e.device);
          break;
        case Ev::Kind::Pointer:
          // The pointer's id and position are fixed, because the cases ask only which device the
          // press is credited to.
          in.QueuePointer({1, {10, 10}, PointerPhase::Down});
          break;
      }
    }
    in.Snapshot();
  }
}

TEST(InputAxes, TheLastUsedDeviceWinsEachAxis) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<std::vector<Ev>> frames;
    float throttle, brake, steer;
    Device last;
  };
  // A device takes an axis over by a key press or by a value away from rest: 0.005 and -0.009
  // leave the keys in charge, 0.3 does not. It then keeps the axis even at 0. With w held, a
  // trigger going to 0.4 and back to 0 leaves the throttle at 0 until w is let go and pressed
  // again.
  const std::vector<Case> cases = {
      {"nothing used yet", {}, 0, 0, 0, Device::None},
      {"letter keys drive", {{Down("w"), Down("d")}}, 1, 0, 1, kKeys},
      {"arrows drive", {{Down("up"), Down("left"), Down("down")}}, 1, 1, -1, kKeys},
      {"opposite steering keys cancel; letting one go steers", {{Down("a"), Down("d")}, {Up("d")}}, 0, 0, -1, kKeys},
      {"a trigger takes the throttle from a held key", {{Down("w")}, {Val(kT, 0.4f, kPad)}}, 0.4f, 0, 0, kPad},
      {"the held key stays ignored after the trigger is let go",
       {{Down("w")}, {Val(kT, 0.4f, kPad)}, {Val(kT, 0, kPad)}}, 0, 0, 0, kPad},
      {"pressing the key again takes it back",
       {{Down("w")}, {Val(kT, 0.4f, kPad)}, {Val(kT, 0, kPad)}, {Up("w")}, {Down("w")}}, 1, 0, 0, kKeys},
      {"values at rest take nothing over",
       {{Down("w"), Down("a")}, {Val(kT, 0.005f, kPad), Val(kS, 0, kPad), Val(kS, -0.009f, kTilt)}}, 1, 0, -1, kKeys},
      {"later in a frame wins: key last", {{Val(kT, 0.5f, kPad), Down("w")}}, 1, 0, 0, kKeys},
      {"later in a frame wins: trigger last", {{Down("w"), Val(kT, 0.5f, kPad)}}, 0.5f, 0, 0, kPad},
      {"tilt steers while the touch pedals drive", {{Val(kS, 0.3f, kTilt)}, {Val(kT, 1, kTouch)}}, 1, 0, 0.3f, kTouch},
      {"a tap of the steering keys leaves tilt ignored until it moves",
       {{Val(kS, 0.3f, kTilt)}, {Down("a")}, {Up("a")}}, 0, 0, 0, kKeys},
      {"tilt moving again takes the steering back",
       {{Val(kS, 0.3f, kTilt)}, {Down("a")}, {Up("a")}, {Val(kS, 0.35f, kTilt)}}, 0, 0, 0.35f, kTilt},
      {"a button press marks its device but moves no axis", {{Down("w")}, {Down("gamepad_a", kPad)}}, 1, 0, 0, kPad},
      {"a pointer press is the touch device's", {{Down("w")}, {Touch()}}, 1, 0, 0, kTouch},
      {"out-of-range values are clamped", {{Val(kT, 1.7f, kPad), Val(kB, -0.5f, kPad), Val(kS, -3, kPad)}}, 1, 0, -1,
       kPad},
      {"not-a-number is at rest", {{Down("w")}, {Val(kT, nan, kPad)}}, 1, 0, 0, kKeys},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Held keys and the owner of an axis carry over between frames, so a shared Input would leak
    // one case into the next.
    Input in;
    Play(in, c.frames);
    EXPECT_FLOAT_EQ(in.axis(kT), c.throttle);
    EXPECT_FLOAT_EQ(in.axis(kB), c.brake);
    EXPECT_FLOAT_EQ(in.axis(kS), c.steer);
    EXPECT_EQ(in.lastDevice(), c.last);
  }
}

TEST(InputAxes, AnAxisNoDeviceUsedFollowsNone) {
  // The truck leaves such controls alone, so code and tests can set them directly.
  Input in;
  // The n key is held but drives no axis, and a stick value of 0 counts as rest, so only the
  // throttle gets an owner.
  Play(in, {{Down("w"), Down("n")}, {Val(kS, 0, kPad)}});
  EXPECT_EQ(in.axisDevice(kT), kKeys);
  EXPECT_EQ(in.axisDevice(kB), Device::None);
  EXPECT_EQ(in.axisDevice(kS), Device::None);
  EXPECT_TRUE(in.GetKey("n"));
}

}  // namespace
}  // namespace bw
