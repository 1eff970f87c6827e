#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class Image;
}

namespace bw::game {

// One rain drop on the screen: it swells into view, shimmers while it lasts (three to five
// seconds), then fades out and removes itself. Alpha runs above one on purpose; the image clamps.
class DropScript : public ComponentOf<DropScript> {
 public:
  static constexpr float kShimmerTop = 1.9f;

  Ref<Image> iam;
  float Timer = 0.f;   // seconds of full visibility left
  float alpher = 0.f;  // alpha

  void Start() override;
  void Update() override;

  // One frame of the drop's alpha; returns false when the drop is spent.
  static bool Step(float& timer, float& alpha, float dt);
};

}  // namespace bw::game
