#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"

namespace bw {
class Image;
}

namespace bw::game {

// The screen's rain and mud splash on "Canvas". Rain drops run over the screen while the truck is
// in a rain zone; while a wheel is in mud the splash fades in over 10 s, holds 5 s after the last
// muddy step and wipes away in 1 s.
class WaterEffectEngine : public ComponentOf<WaterEffectEngine> {
 public:
  static constexpr float kMaxPause = 3.f;
  static constexpr float kFadeIn = 10.f;

  Ref<Transform> RainCanvas;
  Ref<GameObject> RainObj;
  float Density = 1.f;
  float Timer = 0;
  bool Water = false;
  bool Mud = false;
  bool Muddy = false;
  Ref<Image> MudSplash;
  float mudAlpha = 0;
  float MudTimer = 0;
  int drops = 0;  // drops made so far

  void Update() override;
  void InstantiateDrop();
  // "SetWater" (on or off) from a rain zone on the road.
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;

 private:
  void Rain(float dt);
  void Splash(float dt);
  bool complainedRain_ = false;
  bool complainedSplash_ = false;
};

}  // namespace bw::game
