#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class AudioSource;
}

namespace bw::game {

// Wind that only the hill tops hear: silent below 30 m, full from 45 m, rising evenly between,
// by the height of the truck.
class WindSounder : public ComponentOf<WindSounder> {
 public:
  static constexpr float kQuietBelow = 30.f;
  static constexpr float kFullFrom = 45.f;

  Ref<AudioSource> mas;
  Ref<Transform> pl;

  void Start() override;
  void Update() override;

  // The wind's volume at height x.
  static float ses(float x);
};

}  // namespace bw::game
