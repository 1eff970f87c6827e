#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bw {
class AudioClip;
}

namespace bw::game {

// The drive-mode switch ("TorqShift"): a two-position slider, 0 normal drive, 1 heavy all-wheel
// drive, and the drive-formula text beside it ("2x6" green, "6x6" red on a six-wheeler). The
// scene binds the slider's value change to WheelPick; start-up runs it once. The mode itself
// lives in the truck.
class WheelSelector : public ComponentOf<WheelSelector> {
 public:
  static constexpr const char* kTutorialHint = "tutotorqanlat";
  static constexpr float kTextOpacity = 0.5f;
  static constexpr float kProlongedPulse = 1.f;  // seconds, after a change during a pulse

  Ref<Slider> mys;
  Ref<Text> ckct;  // handed over by the instrument panel once it has made the text
  std::vector<std::shared_ptr<AudioClip>> clicksounds;
  int tc = 0;  // the truck's wheel count
  bool Tutorial = false;

  void Start() override;
  void WheelPick();
  void ChangeCekerText();

 private:
  int SliderValue() const;
  void PulseText();
};

}  // namespace bw::game
