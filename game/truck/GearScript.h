#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace bw {
class AudioClip;
}

namespace bw::game {

class IKControl;
class ZVC_CarControllerV3;

// The on-screen gear knob: a slider with the positions P, R, N, D (0 to 3). Each move clicks,
// puts the truck's knob to the slider's whole-number value and has the driver reach for it. The
// scene binds the slider's value change to ChangeGear; start-up runs it once so the truck starts
// where the knob shows.
class GearScript : public ComponentOf<GearScript> {
 public:
  Ref<ZVC_CarControllerV3> myCar;
  Ref<Slider> GearSlider;
  Ref<IKControl> Driver;
  std::vector<std::shared_ptr<AudioClip>> GearSounds;

  void Start() override;
  void ChangeGear();
};

}  // namespace bw::game
