#include "app/CruiseControl.h"

#include <algorithm>

namespace bw::app {

namespace {
// A heavy truck needs some gas to hold its speed at all; each km/h short of the target adds more.
constexpr float kHoldingGas = 0.3f;
constexpr float kGasPerKmh = 0.12f;
constexpr float kBrakePerKmh = 0.1f;
}  // namespace

Pedals CruiseControl::For(float speedKmh, float targetKmh) {
  const float shortBy = targetKmh - speedKmh;
  Pedals p;
  if (targetKmh <= 0.f) {
    p.brake = 1.f;
    return p;
  }
  if (shortBy >= 0.f)
    p.gas = std::clamp(kHoldingGas + kGasPerKmh * shortBy, 0.f, 1.f);
  else if (-shortBy > kRollBand)
    p.brake = std::clamp(kBrakePerKmh * (-shortBy - kRollBand), 0.f, 1.f);
  return p;
}

}  // namespace bw::app
