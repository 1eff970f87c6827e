#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class GuiText;
}

namespace bw::game {

// Frames per second, averaged over half a second of game time, on the object's on-screen text.
class fps : public ComponentOf<fps> {
 public:
  float updateInterval = 0.5f;
  float accum = 0.f;
  int frames = 0;
  float timeleft = 0.f;

  void Start() override;
  void Update() override;

 private:
  Ref<GuiText> text_;
};

// Frame time and rate in real time, refreshed once a second, on a text of its own that it makes
// when there is none and removes again when switched off.
class ShowFps : public ComponentOf<ShowFps> {
 public:
  static constexpr const char* kDisplayName = "FPS Display";

  Ref<GuiText> gui;
  float updateInterval = 1.f;
  double lastInterval = 0.0;
  int frames = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // "16.7ms 60.00FPS" for 60 frames a second.
  static std::string Line(float framesPerSecond);
};

}  // namespace bw::game
