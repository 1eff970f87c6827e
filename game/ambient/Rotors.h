#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// A wind turbine's rotor: it starts at a random turn, so a row of them never spins in step, then
// turns steadily about its own vertical axis.
class rotor_0020speed : public ComponentOf<rotor_0020speed> {
 public:
  static constexpr float kMaxStartTurn = 180.f;

  float windspeed = 60.f;  // degrees per second
  float WSc = 0.f;         // this frame's turn

  void Start() override;
  void Update() override;
};

// Holds its object's world rotation to that of another node (a sign that always faces the way
// its post does, whatever swings the object in between).
class Rotationequler : public ComponentOf<Rotationequler> {
 public:
  Ref<Transform> ornek;

  void Update() override;
};

}  // namespace bw::game
