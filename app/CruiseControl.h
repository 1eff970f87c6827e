#pragma once

namespace bw::app {

// Pedal amounts, each 0..1.
struct Pedals {
  float gas = 0.f;
  float brake = 0.f;
};

// Holds a speed with the pedals as a calm driver does: gas in proportion to how far below the
// speed the truck is, a band above it where it just rolls, and the brake beyond that band.
class CruiseControl {
 public:
  static constexpr float kRollBand = 2.f;  // km/h above the target taken without braking

  static Pedals For(float speedKmh, float targetKmh);
};

}  // namespace bw::app
