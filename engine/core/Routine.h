#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace bw {

class Time;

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
// finishes. A routine may co_await another routine, which then runs to its end first.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Scaled, Real, Frame, Until, Child };

  struct promise_type {
    const Time* clock = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;  // target time of a scaled or real wait
    int suspendedFrame = 0;
    std::function<bool()> condition;
    Handle child;
    std::exception_ptr childError;  // a child's exception, rethrown where the parent awaits it
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    // Starts the child at once; suspends only if it did not finish on the spot. An exception
    // that ends the child comes out of the co_await, as it would from a function call.
    struct ChildAwaiter {
      bool ready;
      promise_type& parent;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const {
        if (auto e = std::exchange(parent.childError, nullptr)) std::rethrow_exception(e);
      }
    };
    ChildAwaiter await_transform(Routine child);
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
  static bool Due(promise_type& p, const Time& clock);
  static void Resume(Handle h);
  static bool TickHandle(Handle h, const Time& clock);
  static std::exception_ptr FirstError(Handle h);
  Handle handle_;
};

}  // namespace bw
