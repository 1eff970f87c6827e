#include "engine/core/Time.h"

#include <algorithm>

namespace bw {

void Time::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++frameCount_;
  realtime_ += realDelta;
  unscaledDeltaTime_ = static_cast<float>(realDelta);
  deltaTime_ = std::min(static_cast<float>(realDelta) * timeScale_, maximumDeltaTime_);
  time_ += deltaTime_;
}

bool Time::NextFixedStep() {
  // A small tolerance keeps float drift from skipping a step that is due exactly now.
  if (timeScale_ <= 0.f || fixedTime_ + fixedDeltaTime_ > time_ + 1e-6) {
    inFixedStep_ = false;
    return false;
  }
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

}  // namespace bw
