#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class Image;
}

namespace bw::game {

// A wait that moves on by itself: the bar fills over ten seconds of real time (so a paused game
// waits too), then the panel's next step is taken, and taken again each frame until it leaves.
class WaitBar : public ComponentOf<WaitBar> {
 public:
  static constexpr float kSeconds = 10.f;

  Ref<Image> Bar;
  float timer = 0.f;

  void Start() override;
  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace bw::game
