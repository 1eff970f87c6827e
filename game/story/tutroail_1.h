#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class Button;
class Slider;
}  // namespace bw

namespace bw::game {

// The first stage's driving lesson. The crane's search and winch and the drive-mode switch are
// locked, and a hand slides along the gear knob towards D; once the knob is at D the hand goes
// and the gas pedal pulses. Driving into this object's trigger volume explains the drive mode:
// the explanation shows, a hand slides along the switch and the switch unlocks (moving it hides
// the explanation, and the hand with it when the hand's points sit inside it).
class tutroail_1 : public ComponentOf<tutroail_1> {
 public:
  static constexpr int kKnobD = 3;
  // The drive-mode hand's width under its start point: the switch is wider than the knob.
  static constexpr Vector3 kTorqHintScale{2.692329f, 1.f, 1.f};

  Ref<Slider> Gear;     // the gear knob
  Ref<Slider> wrench;   // the winch slider
  Ref<Slider> ceker;    // the drive-mode switch
  Ref<Button> wrenchb;  // the crane's search button
  Ref<GameObject> Handlegear;  // hand templates
  Ref<GameObject> HandleTorq;
  Ref<Transform> GearStartPos, GearEndPos;
  Ref<Transform> torqtutostart, torqtutotarget;
  Ref<GameObject> gho;  // the knob's hand while it shows
  Ref<GameObject> torqanlat;  // the drive-mode explanation ("tutotorqanlat")
  bool once = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  GameObject* torqueHint() const { return torqHint_.get(); }

 private:
  Ref<GameObject> torqHint_;
};

}  // namespace bw::game
