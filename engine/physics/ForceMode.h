#pragma once

namespace bw {

// How a force or torque given to a Rigidbody is read.
enum class ForceMode {
  Force,          // newtons (newton-metres), spread over the fixed step; depends on mass
  Acceleration,   // metres per second squared, spread over the fixed step; ignores mass
  Impulse,        // newton-seconds, applied at once; depends on mass
  VelocityChange  // metres per second, applied at once; ignores mass
};

}  // namespace bw
