#include "engine/platform/OrientationGravity.h"

#include <cmath>

namespace bw {

namespace {
constexpr double kStandardGravity = 9.80665;  // SDL_STANDARD_GRAVITY
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
}  // namespace

Vector3 OrientationGravity(double betaDegrees, double gammaDegrees) {
  // Earth's up, (0, 0, g), seen from the device: undo the turn about y'' (gamma), then x' (beta).
  const double beta = betaDegrees * kRadiansPerDegree, gamma = gammaDegrees * kRadiansPerDegree;
  return {static_cast<float>(-kStandardGravity * std::cos(beta) * std::sin(gamma)),
          static_cast<float>(kStandardGravity * std::sin(beta)),
          static_cast<float>(kStandardGravity * std::cos(beta) * std::cos(gamma))};
}

}  // namespace bw
