/*
 * Holds torque keys sorted by engine speed and reads between them by linear interpolation.
 */
#include "vehicle/ZVC_TorqueCurve.h"

#include <algorithm>

namespace bw::vehicle {

ZVC_TorqueCurve::ZVC_TorqueCurve()
    : ZVC_TorqueCurve({{0.f, 0.55f},
                       {0.15f, 0.8f},
                       {0.3f, 0.97f},
                       {0.45f, 1.f},
                       {0.65f, 0.95f},
                       {0.85f, 0.82f},
                       {1.f, 0.7f},
                       {1.1f, 0.5f}}) {}

ZVC_TorqueCurve::ZVC_TorqueCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Evaluate's end checks and binary search rely on this order, so callers may pass keys in any
  // order.
  std::sort(keys_.begin(), keys_.end(),
            [](const Key& a, const Key& b) { return a.rpmFraction < b.rpmFraction; });
}

float ZVC_TorqueCurve::Evaluate(float rpm, float maxEngineRPM) const {
  // No keys means full torque at every speed.
  if (keys_.empty()) return 1.f;
  float x = maxEngineRPM > 0.f ? rpm / maxEngineRPM : 0.f;
  if (x <= keys_.front().rpmFraction) return keys_.front().torqueFraction;
  if (x >= keys_.back().rpmFraction) return keys_.back().torqueFraction;
  // The two checks above leave x strictly inside the curve, so hi is never the first key or the
  // end and hi - 1 is valid.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), x,
                             [](float v, const Key& k) { return v < k.rpmFraction; });
  auto lo = hi - 1;
  float span = hi->rpmFraction - lo->rpmFraction;
  float t = span > 0.f ? (x - lo->rpmFraction) / span : 0.f;
  // On the default curve 5250 of 7000 rpm is 0.75, halfway between the keys at 0.65 and 0.85,
  // which gives 0.885.
  return lo->torqueFraction + (hi->torqueFraction - lo->torqueFraction) * t;
}

}  // namespace bw::vehicle
