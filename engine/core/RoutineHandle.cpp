/*
 * Reads and sets a stop flag it does not own; an expired flag counts as done.
 */
#include "engine/core/RoutineHandle.h"

namespace bw {

bool RoutineHandle::done() const {
  const std::shared_ptr<bool> stopped = stopped_.lock();
  return !stopped || *stopped;
}

void RoutineHandle::Stop() {
  if (const std::shared_ptr<bool> stopped = stopped_.lock()) *stopped = true;
}

}  // namespace bw
