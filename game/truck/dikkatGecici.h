#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw::game {

// A short, quick pulse (up to 60 % larger, four times the pace of the warning pulse) that puts
// the object back at its own scale and removes itself when `timer` runs out. Setting `timer`
// again while it runs prolongs it.
class dikkatGecici : public ComponentOf<dikkatGecici> {
 public:
  static constexpr float kDuration = 0.5f;
  static constexpr float kSwell = 0.6f;
  static constexpr float kPace = 4.f;

  float x = 1.f, y = 1.f, z = 1.f;  // base scale of the pulse
  bool yap = false;                 // the pulse has ended
  Vector3 sp = Vector3::one();      // the scale to restore at the end
  // Seconds left. Starts full here rather than in Start, so a pulse prolonged in the frame it
  // was added keeps the longer time.
  float timer = kDuration;

  void Start() override;
  void Update() override;
};

}  // namespace bw::game
