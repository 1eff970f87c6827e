/*
 * Runs a two-step cycle in Update: salla switches the motor on for a random wait, then the motor
 * rests for another. Both waits share wait_, and motorOn_ tells which is running.
 */
#include "game/ambient/MenuShaker.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneError.h"

namespace bw::game {

void MenuShaker::Start() {
  if (!mh) mh = GetComponent<HingeJoint>();
  if (!mh) SceneWarning(*this, "MenuShaker has no hinge joint to shake");
}

void MenuShaker::salla() {
  shake = true;
  Motor(true);
  wait_ = world().random().Range(kShortest, kLongest);
}

void MenuShaker::Update() {
  if (!shake) {
    salla();
    return;
  }
  wait_ -= world().time().deltaTime();
  if (wait_ > 0.f) return;
  if (motorOn_) {
    Motor(false);
    wait_ = world().random().Range(kShortest, kLongest);
  } else {
    // The next frame's Update sees this and starts a new burst.
    shake = false;
  }
}

void MenuShaker::Motor(bool on) {
  motorOn_ = on;
  if (HingeJoint* joint = mh.get()) joint->SetUseMotor(on);
}

}  // namespace bw::game
