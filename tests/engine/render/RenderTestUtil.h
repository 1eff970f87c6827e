/*
 * Compares vectors by the distance between them, not axis by axis, and prints both on failure, so
 * a failed check shows the numbers.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Math.h"

namespace bw::test {

inline std::string Str(Vector3 v) {
  std::ostringstream s;
  s << '(' << v.x << ", " << v.y << ", " << v.z << ')';
  return s.str();
}

inline testing::AssertionResult Close(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  if (Vector3::Distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Str(a) << " is not within " << tolerance << " of " << Str(b);
}

}  // namespace bw::test
