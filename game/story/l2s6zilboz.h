#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class AudioClip;
class AudioSource;
}  // namespace bw

namespace bw::game {

class ZVC_CarControllerV3;

// Level 2's broken axle. When the truck's own body drives in (not a wheel, not the trailer) the
// rear axles give way with a crash: those wheels lean over and shrink to their hubs and the
// engine's drive is gone; then the controls go dead, the truck settles for good (its body stops
// being simulated), Remza says what happened and 9 s on the event's first child comes on (the
// radio and the stage's finish).
class l2s6zilboz : public ComponentOf<l2s6zilboz> {
 public:
  static constexpr float kCamber = 20.f;       // degrees
  static constexpr float kBrokenRadius = 0.2f;  // m: the tyre is off, the hub on the ground
  static constexpr float kControlsGoAt = 2.f;   // seconds after the crash, scaled
  static constexpr float kSettlesAt = 4.f;
  static constexpr float kLineAt = 5.f;
  static constexpr float kNextAt = 9.f;
  static constexpr const char* kLine = "m29";

  Ref<ZVC_CarControllerV3> carc;
  bool once = false;
  std::shared_ptr<AudioClip> crashSound;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Collapse();
  void BreakRearWheels();

  Ref<AudioSource> audio_;
};

}  // namespace bw::game
