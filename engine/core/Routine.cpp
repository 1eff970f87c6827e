/*
 * Drives a coroutine from wait to wait. Each co_await goes through an await_transform, which
 * stores a RoutineWait in the promise and begins it; the awaiter suspends unless that wait is
 * already over. Begin comes first, since it sets the clock the waits start from; Tick then polls
 * the stored wait and resumes the body, where await_resume takes the wait out.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineWait.h"
#include "engine/core/WhenAll.h"
#include "engine/core/WhenAny.h"

namespace bw {

// Defined here because destroying pending needs the complete RoutineWait, which the header only
// declares.
Routine::promise_type::~promise_type() = default;

bool Routine::promise_type::Suspend(std::unique_ptr<RoutineWait> wait) {
  pending = std::move(wait);
  return pending->Begin(*clock);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
  return {*this, Suspend(MakeWait(w))};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
  return {*this, Suspend(MakeWait(w))};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame w) {
  return {*this, Suspend(MakeWait(w))};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  return {*this, Suspend(MakeWait(std::move(w)))};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Routine child) {
  return {*this, Suspend(MakeWait(std::move(child)))};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
  return {*this, Suspend(MakeWait(std::move(other)))};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WhenAll all) {
  return {*this, Suspend(MakeWait(std::move(all)))};
}
Routine::IndexAwaiter Routine::promise_type::await_transform(WhenAny any) {
  return {*this, Suspend(MakeWait(std::move(any)))};
}

void Routine::WaitAwaiter::await_resume() const {
  // Moved into a local so that the wait is freed on return and on a throw alike, leaving pending
  // empty for the next co_await.
  const std::unique_ptr<RoutineWait> wait = std::move(promise.pending);
  if (auto e = wait->TakeError()) std::rethrow_exception(e);
}

int Routine::IndexAwaiter::await_resume() const {
  const std::unique_ptr<RoutineWait> wait = std::move(promise.pending);
  if (auto e = wait->TakeError()) std::rethrow_exception(e);
  return wait->winner();
}

void Routine::Reset() {
  if (!handle_) return;
  // Children go first, innermost first, while the locals they may point at still exist.
  handle_.promise().pending.reset();
  handle_.destroy();
  handle_ = {};
}

bool Routine::Begin(const Time& clock) {
  if (!handle_) return false;
  handle_.promise().clock = &clock;
  handle_.resume();
  return !handle_.done();
}

bool Routine::Tick(const Time& clock) {
  if (!handle_ || handle_.done()) return false;
  auto& p = handle_.promise();
  if (p.pending && !p.pending->Poll(clock)) return true;
  handle_.resume();
  // The final suspend keeps the frame alive after the body ends, so done and error can still be
  // read.
  return !handle_.done();
}

std::exception_ptr Routine::error() const { return handle_ ? handle_.promise().error : nullptr; }

}  // namespace bw
