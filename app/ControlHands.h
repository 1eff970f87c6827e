#pragma once

#include <string_view>

namespace bw {
class GameObject;
class World;
}  // namespace bw

namespace bw::app {

// The autopilot's hands on the driving screen, working the controls as a player's fingers do:
// the pedals and steering buttons are held down and let go through pointer events, the steering
// wheel is gripped at its rim and dragged round, the gear knob and the drive-mode switch are
// slid, buttons are pressed. Under tilt steering it tilts the device instead. Call from within
// the frame's input actions, where a player's input is handled.
class ControlHands {
 public:
  // Holds each pedal down while its input is below the wanted amount and lets it go while it is
  // above, so the input follows it: gas and brake 0..1. The steer, -1 (left) .. 1 (right), goes
  // through the chosen steering method's control: the wheel is held turned to give it, the
  // buttons are held like pedals, the device is tilted to give it.
  static void Drive(World& world, float gas, float brake, float steer);
  // Hands off: pedals and buttons let go, the wheel let go to wind back, the device level.
  static void LetGo(World& world);

  // Slides the named slider to a whole-number position if it is not there yet. False when there
  // is no active slider of that name a player could move.
  static bool Slide(World& world, std::string_view name, int position);
  // The named slider's whole-number position, or -1 when there is none.
  static int Position(World& world, std::string_view name);

  // Clicks a button (or any control) as a tap would.
  static void Press(GameObject& control);
};

}  // namespace bw::app
