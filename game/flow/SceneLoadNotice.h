#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// Tells the player, on the Text it sits with, why the scene they were sent to could not be
// loaded and they landed here instead. Empty when nothing failed.
class SceneLoadNotice : public ComponentOf<SceneLoadNotice> {
 public:
  static constexpr size_t kMaxReason = 160;  // characters of the reason shown

  void Start() override;
};

}  // namespace bw::game
