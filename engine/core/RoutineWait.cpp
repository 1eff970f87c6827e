/*
 * Implements the waits for time, frames, conditions and routines behind the MakeWait overloads.
 * Begin runs once at the co_await, and Poll repeats until the wait is over. Time, frame and
 * condition waits share a base that holds them until a later frame, while a child wait runs the
 * routine it owns and a handle wait only watches another one.
 */
#include "engine/core/RoutineWait.h"

#include "engine/core/Time.h"

namespace bw {

namespace {

// A wait that may end from the frame after the one it began in.
class FrameBoundWait : public RoutineWait {
 public:
  bool Begin(const Time& clock) override {
    beganFrame_ = clock.frameCount();
    Started(clock);
    return false;
  }
  // The frame test comes first, so Over is not even called in the starting frame: a wait begun in
  // frame 10 can end in frame 11 at the earliest.
  bool Poll(const Time& clock) override { return clock.frameCount() > beganFrame_ && Over(clock); }

 protected:
  virtual void Started(const Time& /*clock*/) {}
  virtual bool Over(const Time& clock) = 0;

 private:
  int beganFrame_ = 0;
};

class TimedWait : public FrameBoundWait {
 public:
  TimedWait(float seconds, bool real) : seconds_(seconds), real_(real) {}

 private:
  double Now(const Time& clock) const { return real_ ? clock.realtimeSinceStartup() : clock.timeAsDouble(); }
  void Started(const Time& clock) override { until_ = Now(clock) + seconds_; }
  // The small tolerance absorbs rounding, which could otherwise cost a whole extra frame: with
  // until_ at 1.0, a clock at 0.9999999999 already counts.
  bool Over(const Time& clock) override { return Now(clock) + 1e-9 >= until_; }
  float seconds_;
  bool real_;
  double until_ = 0;
};

class NextFrameWait : public FrameBoundWait {
  bool Over(const Time&) override { return true; }
};

class ConditionWait : public FrameBoundWait {
 public:
  explicit ConditionWait(std::function<bool()> condition) : condition_(std::move(condition)) {}

 private:
  // An empty function would throw when called, so it counts as a condition already met.
  bool Over(const Time&) override { return !condition_ || condition_(); }
  std::function<bool()> condition_;
};

class ChildWait : public RoutineWait {
 public:
  explicit ChildWait(Routine child) : child_(std::move(child)) {}
  // The child's Begin and Tick return true while it still runs, the opposite of a wait's result.
  bool Begin(const Time& clock) override { return child_.Begin(clock) ? false : Finish(); }
  bool Poll(const Time& clock) override { return child_.Tick(clock) ? false : Finish(); }
  std::exception_ptr TakeError() override { return std::exchange(error_, nullptr); }

 private:
  bool Finish() {
    // The error lives in the child's frame, so it must be copied out before the next line frees
    // that frame.
    error_ = child_.error();
    child_ = Routine();  // its frame is freed as soon as it is done
    return true;
  }
  Routine child_;
  std::exception_ptr error_;
};

class OtherRoutineWait : public RoutineWait {
 public:
  explicit OtherRoutineWait(RoutineHandle other) : other_(std::move(other)) {}
  bool Begin(const Time&) override { return other_.done(); }
  bool Poll(const Time&) override { return other_.done(); }

 private:
  RoutineHandle other_;
};

}  // namespace

std::unique_ptr<RoutineWait> MakeWait(WaitSeconds wait) { return std::make_unique<TimedWait>(wait.seconds, false); }
std::unique_ptr<RoutineWait> MakeWait(WaitRealSeconds wait) {
  return std::make_unique<TimedWait>(wait.seconds, true);
}
std::unique_ptr<RoutineWait> MakeWait(NextFrame) { return std::make_unique<NextFrameWait>(); }
std::unique_ptr<RoutineWait> MakeWait(WaitUntil wait) {
  return std::make_unique<ConditionWait>(std::move(wait.condition));
}
std::unique_ptr<RoutineWait> MakeWait(Routine child) { return std::make_unique<ChildWait>(std::move(child)); }
std::unique_ptr<RoutineWait> MakeWait(RoutineHandle other) {
  return std::make_unique<OtherRoutineWait>(std::move(other));
}

}  // namespace bw
