/*
 * Keeps two game clocks: time_ moves once per frame by the scaled and capped delta, and fixedTime_
 * follows it in equal steps. BeginFrame must run first, then NextFixedStep is called until it
 * returns false. Unusable figures are replaced or refused, and Complain gathers the messages until
 * TakeComplaint fetches them.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace bw {

namespace {
std::string Figure(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", n);
  return text;
}
std::string Seconds(double s) { return Figure(s) + " s"; }
}  // namespace

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale)) {
    Complain(kBadScale, "a time scale of " + Figure(scale) + " is refused; it stays " + Figure(timeScale_));
    return;
  }
  timeScale_ = scale < 0.f ? 0.f : scale;
}

void Time::SetFixedDeltaTime(float dt) {
  if (std::isfinite(dt) && dt >= kShortestFixedDeltaTime) {
    fixedDeltaTime_ = dt;
    return;
  }
  // A step of 0.00001 becomes 0.0001, while -1 or NaN becomes 0.02. The value is set before the
  // complaint, which quotes it.
  fixedDeltaTime_ = std::isfinite(dt) && dt > 0.f ? kShortestFixedDeltaTime : kDefaultFixedDeltaTime;
  Complain(kBadFixedStep, "a fixed step of " + Seconds(dt) + " is not usable; the step is " +
                              Seconds(fixedDeltaTime_));
}

void Time::SetMaximumDeltaTime(float dt) {
  if (std::isfinite(dt) && dt > 0.f && dt <= kLongestMaximumDeltaTime) {
    maximumDeltaTime_ = dt;
    return;
  }
  maximumDeltaTime_ = std::isfinite(dt) && dt > 0.f ? kLongestMaximumDeltaTime : kDefaultMaximumDeltaTime;
  Complain(kBadCap, "a frame cap of " + Seconds(dt) + " is not usable; the cap is " + Seconds(maximumDeltaTime_));
}

void Time::BeginFrame(double realDelta) {
  if (!std::isfinite(realDelta) || realDelta < 0) {
    Complain(kBadFrame, "a frame time of " + Seconds(realDelta) + " cannot be played; such frames count as 0 s");
    realDelta = 0;
  } else if (realDelta > 0 && realDelta < kShortestFrame) {
    realDelta = kShortestFrame;
  }
  ++frameCount_;
  realtime_ += realDelta;
  unscaledDeltaTime_ = static_cast<float>(realDelta);
  // The cap applies after scaling: a real 0.2 s at scale 2 gives 0.4, cut to a third of a second
  // by default. The unscaled delta stays 0.2.
  deltaTime_ = std::min(static_cast<float>(realDelta) * timeScale_, maximumDeltaTime_);
  time_ += deltaTime_;
}

bool Time::NextFixedStep() {
  // A small tolerance keeps float drift from skipping a step that is due exactly now.
  if (timeScale_ <= 0.f || fixedTime_ + fixedDeltaTime_ > time_ + 1e-6) {
    inFixedStep_ = false;
    return false;
  }
  // Time left over carries to the next frame: from zero, a frame of 0.05 s with a step of 0.02
  // runs two steps and leaves 0.01.
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

std::string Time::TakeComplaint() { return std::exchange(complaint_, std::string()); }

void Time::Complain(Fault fault, const std::string& line) {
  // Taking the complaint does not clear these bits, so a kind of fault stays silent after its
  // first report.
  if (toldFaults_ & fault) return;
  toldFaults_ |= fault;
  complaint_ += (complaint_.empty() ? "" : "; ") + line;
}

}  // namespace bw
