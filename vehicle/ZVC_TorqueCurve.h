#pragma once

#include <vector>

namespace bw::vehicle {

// Engine torque as a fraction of the peak, over engine speed as a fraction of the rated maximum
// speed, so a change of maxEngineRPM stretches the curve instead of cutting it off.
class ZVC_TorqueCurve {
 public:
  struct Key {
    float rpmFraction;
    float torqueFraction;
  };

  // A diesel's shape: strong from idle, a broad plateau in the middle, falling off at the top.
  ZVC_TorqueCurve();
  explicit ZVC_TorqueCurve(std::vector<Key> keys);

  // Piecewise linear between keys; the end keys hold beyond the ends.
  float Evaluate(float rpm, float maxEngineRPM) const;

  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // sorted by rpmFraction
};

}  // namespace bw::vehicle
