#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/RoutineWait.h"

namespace bw {

// Waits until every one of several waits or child routines is over:
//   co_await WhenAll{LowerCrane(), OpenGate(), WaitSeconds{1}};
// Child routines all run side by side, each once per routine pass. The first exception that ends
// a child drops the rest and comes out of the co_await. An empty WhenAll is over at once.
struct WhenAll {
  WhenAll() = default;
  template <class... W>
    requires(sizeof...(W) > 0 && NotOnlySelf<WhenAll, W...> && (RoutineAwaitable<W> && ...))
  explicit WhenAll(W&&... each) {
    (Add(std::forward<W>(each)), ...);
  }
  // For a list built at run time.
  template <RoutineAwaitable W>
  WhenAll& Add(W&& wait) {
    waits.push_back(MakeWait(std::forward<W>(wait)));
    return *this;
  }

  std::vector<std::unique_ptr<RoutineWait>> waits;
};

std::unique_ptr<RoutineWait> MakeWait(WhenAll all);

}  // namespace bw
