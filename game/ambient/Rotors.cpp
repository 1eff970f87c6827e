/*
 * Two small rotation behaviours, one adding a turn each frame and one copying a rotation.
 */
#include "game/ambient/Rotors.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace bw::game {

void rotor_0020speed::Start() { transform().Rotate({0.f, world().random().Range(0.f, kMaxStartTurn), 0.f}); }

void rotor_0020speed::Update() {
  // Scaled by frame time: 60 degrees a second over 0.02 s is 1.2 degrees.
  WSc = windspeed * world().time().deltaTime();
  transform().Rotate({0.f, WSc, 0.f});
}

void Rotationequler::Update() {
  if (const Transform* model = ornek.get()) transform().SetRotation(model->rotation());
}

}  // namespace bw::game
