#pragma once

#include <memory>

namespace bw {
class World;

// The device's vibration motor. The platform registers what can shake per world (a gamepad's
// rumble, a phone's motor); without any (desktop, CI) a request is logged and counted, so the
// game behaves the same and tests can see it was asked for. Requests are counted either way.
class Vibration {
 public:
  // Something that can shake right now, or say it cannot.
  class Motor {
   public:
    virtual ~Motor() = default;
    // False when there is nothing to shake at the moment (the gamepad was unplugged).
    virtual bool Vibrate() = 0;
  };

  static void Vibrate(World& world);
  static int requests(World& world);
  // Motors are tried in the order registered. The world holds them weakly: one whose owner is
  // gone is skipped, and with none left a request is the logged no-op.
  static void Register(World& world, std::weak_ptr<Motor> motor);
};

}  // namespace bw
