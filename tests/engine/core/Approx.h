/*
 * Lets tests compare vectors and rotations within a tolerance and print the values when they
 * differ.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace bw {

// The printers stand in bw rather than bw::test so that argument-dependent lookup finds them when
// gtest streams a value.
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

namespace test {

// The tolerance bounds the straight-line distance, not each coordinate on its own.
inline testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  if (Vector3::Distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " is not near " << b;
}

// Same rotation, whichever sign the quaternion has.
inline testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degrees = 0.1f) {
  if (Quaternion::Angle(a, b) <= degrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " and " << b << " differ by " << Quaternion::Angle(a, b) << " degrees";
}

}  // namespace test
}  // namespace bw
