#pragma once

#include <string>

namespace bw {

// The world's clock. The platform drives it with the real time that passed since the last frame;
// headless runs pass a fixed delta so they are repeatable.
//
// Whatever it is handed, the clock keeps to figures a frame can be played with: a delta that is
// not a number, infinite or negative would stall the fixed steps or the run's end for ever, and a
// fixed step so small that a second of play takes millions of them is the same stall in practice.
// Such a figure is clamped or refused and said once, per kind, through TakeComplaint.
class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 1.f / 3.f;
  // No frame is shorter than this; a shorter positive delta is raised to it without a word, as
  // a real clock's first frame can measure less.
  static constexpr double kShortestFrame = 1e-6;
  // At most ten thousand fixed steps to a second of play.
  static constexpr float kShortestFixedDeltaTime = 1e-4f;
  // The cap on one frame's game time: with the shortest fixed step, ten thousand steps a frame.
  static constexpr float kLongestMaximumDeltaTime = 1.f;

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

  // Negative scales stop time; a scale that is not a finite number is refused.
  void SetTimeScale(float scale);
  // Not a positive number: the default step; shorter than the shortest: the shortest.
  void SetFixedDeltaTime(float dt);
  // Not a positive number: the default cap; longer than the longest: the longest.
  void SetMaximumDeltaTime(float dt);

  // Called by the world at the start of each frame. A delta that is not a finite number, or is
  // negative, counts as no time; a positive one is at least the shortest frame.
  void BeginFrame(double realDelta);
  // True while another fixed step is due; advances fixed time when it returns true.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

  // What the clock refused or clamped since the last call, as one line; empty when nothing. Each
  // kind of fault is told once, so a caller that repeats it every frame does not flood the log.
  std::string TakeComplaint();

 private:
  enum Fault : unsigned { kBadFrame = 1, kBadScale = 2, kBadFixedStep = 4, kBadCap = 8 };
  void Complain(Fault fault, const std::string& line);

  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, fixedTime_ = 0, realtime_ = 0;
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  float timeScale_ = 1.f;
  int frameCount_ = 0;
  bool inFixedStep_ = false;
  unsigned toldFaults_ = 0;
  std::string complaint_;
};

}  // namespace bw
