#pragma once

namespace bw {
class World;

// The device's vibration motor. Without one (desktop, CI) a request is logged and counted, so the
// game behaves the same and tests can see it was asked for.
class Vibration {
 public:
  static void Vibrate(World& world);
  static int requests(World& world);
};

}  // namespace bw
