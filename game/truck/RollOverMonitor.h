#pragma once

namespace bw::game {

// Fails the stage when the truck has lain on its side, nearly still, for 3 s in total. The time
// adds up over separate moments: righting the truck does not reset it.
class RollOverMonitor {
 public:
  static constexpr float kMaxSpeedKmh = 5.f;
  static constexpr float kFailAfter = 3.f;

  // True on the frame the failure is due; the timer then starts again from 0.
  bool Update(float dt, float speedKmh, bool kinematic, bool autoReset, float rollDegrees);
  float timer() const { return timer_; }

  static bool OnItsSide(float rollDegrees) { return rollDegrees > 60.f && rollDegrees < 300.f; }

 private:
  float timer_ = 0;
};

}  // namespace bw::game
