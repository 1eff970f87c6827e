#pragma once

namespace bw {

// The world's clock. The platform drives it with the real time that passed since the last frame;
// headless runs pass a fixed delta so they are repeatable.
class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 1.f / 3.f;

  // Inside a fixed step these report the fixed step, as game code written for fixed updates expects.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  double timeAsDouble() const { return time_; }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  double realtimeSinceStartup() const { return realtime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float timeScale() const { return timeScale_; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  int frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0.f ? dt : kDefaultFixedDeltaTime; }
  void SetMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }

  // Called by the world at the start of each frame.
  void BeginFrame(double realDelta);
  // True while another fixed step is due; advances fixed time when it returns true.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, fixedTime_ = 0, realtime_ = 0;
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  float timeScale_ = 1.f;
  int frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace bw
