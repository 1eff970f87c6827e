#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/flow/FailZone.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw {
class Scene;
}

namespace bw::app {

// Watches a stage for what fails it, so the failure panel can be told apart by its cause: the
// engine overheating, the truck lying on its side, or a failure zone (named by its object). The
// first cause seen is the one reported.
class FailureWatch {
 public:
  // Starts over for a stage of this scene, driven by this truck.
  void Begin(Scene& scene, game::ZVC_CarControllerV3* truck);
  // Once a frame while the stage runs.
  void Observe();
  // The cause, or "unknown" when none was seen.
  std::string reason() const { return reason_.empty() ? "unknown" : reason_; }

 private:
  Ref<game::ZVC_CarControllerV3> truck_;
  std::vector<Ref<game::FailZone>> zones_;
  float rollTimer_ = 0.f;
  std::string reason_;
};

}  // namespace bw::app
