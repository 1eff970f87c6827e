#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class HingeJoint;
}

namespace bw::game {

// A menu prop that rattles on its hinge: the joint's motor is switched on and off in quick,
// uneven bursts, one after another. The motor's speed and force are the joint's own settings.
class MenuShaker : public ComponentOf<MenuShaker> {
 public:
  static constexpr float kShortest = 0.01f, kLongest = 0.02f;  // scaled seconds per half-burst

  Ref<HingeJoint> mh;
  bool shake = false;  // a burst is running

  void Start() override;
  void Update() override;

  // Starts a burst now.
  void salla();

 private:
  void Motor(bool on);

  bool motorOn_ = false;
  float wait_ = 0.f;
};

}  // namespace bw::game
