/*
 * Moves an object round the vertical axis through a centre while a sine wave sets its height.
 * Start stores the centre, attitude and height and puts the ranges in order before it calls rekal,
 * which draws the values Update reads each frame. The centre is read once, so moving it later has
 * no effect on the orbit.
 */
#include "game/ambient/FloatControl.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/common/SceneError.h"

namespace bw::game {

float float_control::OrbitDegreesPerSecond(float radius, float speed) {
  // For radius 10 and speed 2 the result is 360 / 5 = 72 degrees a second. The negated test also
  // turns away a NaN radius.
  if (!(radius > 1e-4f) || !std::isfinite(speed)) return 0.f;
  return 360.f / (radius / speed);
}

float float_control::BobHeight(float t, float frequency, float phase, float amplitude, float offset) {
  return std::sin(t * frequency + phase) * amplitude + offset;
}

Vector2 float_control::OrderedRange(Vector2 range, std::string_view name, const Component& owner) {
  // Equal ends pass. A range of {5, 3} becomes {3, 3}, so the draw is then fixed at 3.
  if (range.x <= range.y) return range;
  SceneWarning(owner, std::string(name) + " - x must be lower than y");
  return {range.y, range.y};
}

void float_control::Start() {
  if (const Transform* centre = RotationCentre.get()) rCentre = centre->position();
  StartRotation = transform().eulerAngles();
  startH = transform().position().y;
  sRange = OrderedRange(sRange, "sRange", *this);
  hRange = OrderedRange(hRange, "hRange", *this);
  hOffset = OrderedRange(hOffset, "hOffset", *this);
  hFrequencyRange = OrderedRange(hFrequencyRange, "hFrequencyRange", *this);
  rekal();
}

int float_control::myRandomInt() { return world().random().value() < 0.5f ? -1 : 1; }

void float_control::rekal() {
  Random& random = world().random();
  sRandom = random.Range(sRange.x, sRange.y);
  // Measured from the height stored in Start, so repeated redraws do not pile up on the current
  // bob.
  hROffset = startH + random.Range(hOffset.x, hOffset.y);
  hRRange = random.Range(hRange.x, hRange.y);
  hRFrequency = random.Range(hFrequencyRange.x, hFrequencyRange.y);
  TurnAboutCentre(static_cast<float>(random.Range(0, 359)));
  const Vector3 away = transform().position() - rCentre;
  OrbRadious = std::sqrt(away.x * away.x + away.z * away.z);
  RotationAngle = OrbitDegreesPerSecond(OrbRadious, sRandom);
  phaseShift = random.Range(0.f, 1.f);
  rDirection = random.value() < 0.5f ? -1 : 1;
  RotationAngle *= static_cast<float>(rDirection);
  // Caps the bob rate at half the drawn speed: at speed 1, a rate of 0.8 becomes 0.5.
  if (NormalizeFrequency && hRFrequency > sRandom * 0.5f) hRFrequency = sRandom * 0.5f;
}

void float_control::TurnAboutCentre(float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, Vector3::up());
  transform().SetPositionAndRotation(rCentre + turn * (transform().position() - rCentre),
                                     turn * transform().rotation());
}

void float_control::Update() {
  TurnAboutCentre(RotationAngle * world().time().deltaTime());
  Vector3 at = transform().position();
  at.y = BobHeight(world().time().time(), hRFrequency, phaseShift, hRRange, hROffset);
  transform().SetPosition(at);
  // TurnAboutCentre has also turned the object itself; this puts its starting attitude back.
  transform().SetEulerAngles(StartRotation);
  if (world().input().GetKeyDown(kRedrawKey)) rekal();
}

}  // namespace bw::game
