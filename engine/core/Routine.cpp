#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace bw {

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = WaitKind::Scaled;
  until = clock->timeAsDouble() + w.seconds;
  suspendedFrame = clock->frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = WaitKind::Real;
  until = clock->realtimeSinceStartup() + w.seconds;
  suspendedFrame = clock->frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  suspendedFrame = clock->frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Until;
  condition = std::move(w.condition);
  suspendedFrame = clock->frameCount();
  return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine childRoutine) {
  Handle h = std::exchange(childRoutine.handle_, {});
  if (!h) return {true, *this};
  h.promise().clock = clock;
  Resume(h);
  if (h.done()) {
    childError = h.promise().error;
    h.destroy();
    return {true, *this};
  }
  child = h;
  wait = WaitKind::Child;
  return {false, *this};
}

void Routine::Reset() {
  if (!handle_) return;
  // Children are owned by their parent's frame.
  Handle h = handle_;
  while (h) {
    Handle next = h.promise().child;
    h.destroy();
    h = next;
  }
  handle_ = {};
}

void Routine::Resume(Handle h) {
  h.promise().wait = WaitKind::None;
  h.resume();
}

bool Routine::Due(promise_type& p, const Time& clock) {
  // A wait never ends in the frame it began, whatever its length.
  if (clock.frameCount() <= p.suspendedFrame) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::Frame: return true;
    case WaitKind::Scaled: return clock.timeAsDouble() + 1e-9 >= p.until;
    case WaitKind::Real: return clock.realtimeSinceStartup() + 1e-9 >= p.until;
    case WaitKind::Until: return !p.condition || p.condition();
    case WaitKind::Child: return false;
  }
  return true;
}

bool Routine::TickHandle(Handle h, const Time& clock) {
  auto& p = h.promise();
  if (p.wait == WaitKind::Child) {
    if (TickHandle(p.child, clock)) return true;  // child still running
    p.childError = p.child.promise().error;
    p.child.destroy();
    p.child = {};
    Resume(h);
    return !h.done();
  }
  if (!Due(p, clock)) return true;
  Resume(h);
  return !h.done();
}

bool Routine::Begin(const Time& clock) {
  if (!handle_) return false;
  handle_.promise().clock = &clock;
  Resume(handle_);
  return !handle_.done();
}

bool Routine::Tick(const Time& clock) {
  if (!handle_ || handle_.done()) return false;
  return TickHandle(handle_, clock);
}

std::exception_ptr Routine::error() const { return handle_ ? handle_.promise().error : nullptr; }

}  // namespace bw
