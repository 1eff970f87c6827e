#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class Button;
class Slider;
}  // namespace bw

namespace bw::game {

class Hooker;
class TreeHookFinder;

// The crane lesson. The search button and the winch are locked until the truck drives into this
// object's trigger volume; then the hint shows, both unlock and the search button pulses for as
// long as no search is open and nothing hangs on the hook. Opening the search stops the pulse and
// hides the hint; a hooked tree brings a hand sliding along the winch, and the winch pushed fully
// home ends the lesson: the gas pedal pulses, level 2 opens and the lesson's object goes.
class tutorial_2 : public ComponentOf<tutorial_2> {
 public:
  static constexpr Vector3 kWinchHintScale{2.289565f, 2.28957f, 2.28957f};

  Ref<Button> wrenchb;  // the crane's search button
  Ref<Slider> wrenchs;  // the winch slider
  bool once = false;
  Ref<Hooker> hook;
  Ref<TreeHookFinder> searcher;
  Ref<GameObject> HookObj;  // the hand template
  Ref<GameObject> hooker;   // the winch's hand while it shows
  Ref<Transform> objStart, objTarget;
  Ref<GameObject> hookShow;  // the hint ("HookHint")

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void StopPulse();
  void Finish();

  bool hintFailed_ = false;  // the winch's hand could not be made: said once, not every frame
};

}  // namespace bw::game
