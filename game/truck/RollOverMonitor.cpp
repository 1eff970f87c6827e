/*
 * Adds frame time while the four conditions hold together, and answers true once the sum is over
 * the limit.
 */
#include "game/truck/RollOverMonitor.h"

namespace bw::game {

bool RollOverMonitor::Update(float dt, float speedKmh, bool kinematic, bool autoReset, float rollDegrees) {
  if (speedKmh < kMaxSpeedKmh && !kinematic && autoReset && OnItsSide(rollDegrees)) {
    timer_ += dt;
    if (timer_ > kFailAfter) {
      timer_ = 0;
      return true;
    }
  }
  return false;
}

}  // namespace bw::game
