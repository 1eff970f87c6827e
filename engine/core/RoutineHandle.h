#pragma once

#include <memory>

namespace bw {

// Names one started routine, so it can be stopped alone or watched. It never keeps the routine
// alive: once the routine has ended, been stopped, or its owner or world is gone, it reads done
// and Stop does nothing. A default handle names no routine and is done.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // `stopped` is the world's flag for that routine; the handle only watches it.
  explicit RoutineHandle(const std::shared_ptr<bool>& stopped) : stopped_(stopped) {}

  bool done() const;
  // A routine that stops itself runs on to its next wait, as StopAllCoroutines does.
  void Stop();

 private:
  std::weak_ptr<bool> stopped_;
};

}  // namespace bw
