#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bw::game {

// A music settings panel: an on/off toggle and a volume slider in steps of a tenth. It does
// nothing in a game without a music manager.
class QP_MusicSetting : public ComponentOf<QP_MusicSetting> {
 public:
  static constexpr float kMaxStep = 10;

  Ref<Toggle> _BGMController;
  Ref<Text> _volumeValue;  // optional
  Ref<Slider> _volumeSlider;

  void Start() override;

  // Stores the slider's whole step, labels it and sets the music's volume from the slider.
  void BGM_Volume_Setting();
};

}  // namespace bw::game
