#pragma once

#include <array>
#include <chrono>

namespace bw {

// Where a world's frames go, phase by phase (World::Frame's order), summed over the frames since
// the last Reset. Off unless asked for (World::EnableProfile); when on it costs a clock read at
// each phase boundary.
struct FrameProfile {
  enum Phase {
    kBackground,   // background scene building and Start of new components
    kFixedUpdate,  // components' FixedUpdate
    kPhysics,      // the services' fixed steps: physics with its wheels and joints
    kInput,        // input snapshot, queued input actions, services' event pass
    kUpdate,
    kRoutines,
    kAnimation,
    kLateUpdate,
    kDraw,
    kAudio,
    kEndOfFrame,  // destroys, scene switch, store commit
    kPhaseCount
  };
  std::array<double, kPhaseCount> seconds{};
  long frames = 0;
  long fixedSteps = 0;

  void Reset() { *this = FrameProfile{}; }
  double total() const {
    double t = 0;
    for (double s : seconds) t += s;
    return t;
  }
};

// Adds the time from construction to destruction to one phase of a profile, when there is one.
class ProfileScope {
 public:
  using Clock = std::chrono::steady_clock;
  ProfileScope(FrameProfile* profile, FrameProfile::Phase phase) : profile_(profile), phase_(phase) {
    if (profile_) start_ = Clock::now();
  }
  ~ProfileScope() {
    if (profile_) profile_->seconds[phase_] += std::chrono::duration<double>(Clock::now() - start_).count();
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  FrameProfile* profile_;
  FrameProfile::Phase phase_;
  Clock::time_point start_;
};

}  // namespace bw
