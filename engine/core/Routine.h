#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace bw {

class Time;
class RoutineWait;
class RoutineHandle;
struct WhenAny;
struct WhenAll;

// What a routine waits for when it suspends.
struct WaitSeconds {  // scaled game time: stands still while the time scale is 0
  float seconds;
};
struct WaitRealSeconds {  // real time: runs on while the game is paused
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

// A resumable routine owned by a component, written as a C++20 coroutine:
//   Routine Blink() { co_await WaitSeconds{0.5f}; ... }
// It runs at once up to its first wait when started, then once per frame after Update until it
// finishes. A routine may co_await another routine, which then runs to its end first; a
// RoutineHandle, which waits for that routine to end; or WhenAny / WhenAll of several of these.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Suspends unless the wait is over on the spot. Resuming hands on an exception that ended a
  // child routine inside the wait, as it would come out of a function call.
  struct WaitAwaiter {
    promise_type& promise;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const;
  };
  // The same for WhenAny, whose co_await gives the index of the wait that finished first.
  struct IndexAwaiter {
    promise_type& promise;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    int await_resume() const;
  };

  struct promise_type {
    promise_type() = default;
    ~promise_type();
    const Time* clock = nullptr;
    std::unique_ptr<RoutineWait> pending;  // what the routine is suspended on; owns child routines
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(NextFrame w);
    WaitAwaiter await_transform(WaitUntil w);
    // Starts the child at once; suspends only if it did not finish on the spot.
    WaitAwaiter await_transform(Routine child);
    WaitAwaiter await_transform(RoutineHandle other);
    WaitAwaiter await_transform(WhenAll all);
    IndexAwaiter await_transform(WhenAny any);

   private:
    bool Suspend(std::unique_ptr<RoutineWait> wait);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Runs the routine up to its first wait. Returns false if it finished already.
  bool Begin(const Time& clock);
  // Resumes the routine if what it waits for has come; returns false once it has finished.
  bool Tick(const Time& clock);
  // An exception that escaped the routine, if any (the routine is then finished).
  std::exception_ptr error() const;

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset();
  Handle handle_;
};

}  // namespace bw
