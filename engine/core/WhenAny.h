#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/RoutineWait.h"

namespace bw {

// Waits for the first of several waits or child routines:
//   int first = co_await WhenAny{WaitSeconds{3}, WaitUntil{[&] { return hooked; }}, Winch()};
// gives the index of the one that finished. They are polled in the order given, so when two are
// over in the same pass the earlier one wins. The others are dropped there and then: child
// routines that lost stop at their current wait. A child's exception comes out of the co_await.
// An empty WhenAny is over at once and gives -1.
struct WhenAny {
  WhenAny() = default;
  template <class... W>
    requires(sizeof...(W) > 0 && NotOnlySelf<WhenAny, W...> && (RoutineAwaitable<W> && ...))
  explicit WhenAny(W&&... each) {
    (Add(std::forward<W>(each)), ...);
  }
  // For a list built at run time.
  template <RoutineAwaitable W>
  WhenAny& Add(W&& wait) {
    waits.push_back(MakeWait(std::forward<W>(wait)));
    return *this;
  }

  std::vector<std::unique_ptr<RoutineWait>> waits;
};

std::unique_ptr<RoutineWait> MakeWait(WhenAny any);

}  // namespace bw
