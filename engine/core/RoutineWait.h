#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace bw {

// One thing a suspended routine waits for. The routine pass polls it once per frame; a wait over
// child routines runs them from its polls and owns them, so they end with it.
class RoutineWait {
 public:
  virtual ~RoutineWait() = default;
  // When the routine suspends on it; true if it is over at once (a child that finished on the
  // spot). Timed and frame waits never end in the frame they began.
  virtual bool Begin(const Time& clock) = 0;
  // Once per routine pass while pending; true once it is over.
  virtual bool Poll(const Time& clock) = 0;
  // An exception that ended a child routine inside this wait, handed on once.
  virtual std::exception_ptr TakeError() { return nullptr; }
  // For WhenAny: the index of the wait that finished first (-1 when there was none).
  virtual int winner() const { return -1; }
};

std::unique_ptr<RoutineWait> MakeWait(WaitSeconds wait);
std::unique_ptr<RoutineWait> MakeWait(WaitRealSeconds wait);
std::unique_ptr<RoutineWait> MakeWait(NextFrame wait);
std::unique_ptr<RoutineWait> MakeWait(WaitUntil wait);
std::unique_ptr<RoutineWait> MakeWait(Routine child);
// Waits for a routine started elsewhere to end; over at once if it has already.
std::unique_ptr<RoutineWait> MakeWait(RoutineHandle other);

// Anything a routine can co_await inside WhenAny or WhenAll.
template <class W>
concept RoutineAwaitable = requires(W&& w) {
  { MakeWait(std::forward<W>(w)) } -> std::same_as<std::unique_ptr<RoutineWait>>;
};

// For the constructors of WhenAny and WhenAll: one argument of the type itself is a move, not a
// list of one.
template <class Self, class... W>
concept NotOnlySelf = sizeof...(W) != 1 || (!std::same_as<std::remove_cvref_t<W>, Self> && ...);

}  // namespace bw
