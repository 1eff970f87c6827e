#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// Something floating on the water: it drifts in a circle round a centre at a drawn speed, bobs
// up and down at a drawn height and rate, and keeps its own attitude. The key "r" draws new
// values, so a tester can see the spread of motions without restarting.
class float_control : public ComponentOf<float_control> {
 public:
  static constexpr const char* kRedrawKey = "r";

  bool NormalizeFrequency = true;
  Vector2 hRange{5.f, 50.f};            // bob amplitude range
  Vector2 hOffset{-150.f, 300.f};       // height offset range
  Vector2 hFrequencyRange{0.2f, 1.f};   // bob frequency range
  Vector2 sRange{0.5f, 4.f};            // speed range
  Ref<Transform> RotationCentre;

  float startH = 0.f;
  float hRFrequency = 0.f;
  float sRandom = 0.f;
  float hRRange = 0.f;
  Vector3 rCentre;
  float hROffset = 0.f;
  float OrbRadious = 0.f;
  float RotationAngle = 0.f;  // degrees per second about the centre
  float phaseShift = 0.f;
  int rDirection = 1;
  Vector3 StartRotation;

  void Start() override;
  void Update() override;

  // Draws new motion values.
  void rekal();
  // -1 or 1, as likely.
  int myRandomInt();

  // The orbit's turn rate: one round takes as long as the circumference takes at `speed`, in
  // the engine's degree-based reckoning (360 / (radius / speed)). A mover on its centre stays put.
  static float OrbitDegreesPerSecond(float radius, float speed);
  // The bobbing height at game time t.
  static float BobHeight(float t, float frequency, float phase, float amplitude, float offset);
  // A range whose ends are the wrong way round is cut to its upper end, with one log line.
  static Vector2 OrderedRange(Vector2 range, std::string_view name, const Component& owner);

 private:
  void TurnAboutCentre(float degrees);
};

}  // namespace bw::game
