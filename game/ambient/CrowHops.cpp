/*
 * Moves a crow through a cycle of sitting, hopping and flying. Sit sets a random wait; once Update
 * has run it down, NextMove picks a target, duration and arc height, and Travel carries the crow
 * there until Sit begins again. hopsLeft_ decides between a hop and a flight, and each flight
 * draws a new count.
 */
#include "game/ambient/CrowHops.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace bw::game {

namespace {
constexpr float kFoldedYaw = 80.f;  // degrees each wing lies back along the body
constexpr float kFlapSwing = 50.f;  // degrees up and down about level
}  // namespace

Vector3 CrowHops::PerchPoint(int perch) const {
  const Transform* spot =
      perch >= 0 && perch < static_cast<int>(perches.size()) ? perches[static_cast<size_t>(perch)].get() : nullptr;
  return spot ? spot->position() : transform().position();
}

void CrowHops::Start() {
  from_ = to_ = transform().position();
  FoldWings();
  hopsLeft_ = world().random().Range(3, 9);
  Sit();
}

void CrowHops::Sit() {
  phase_ = Phase::Sitting;
  wait_ = world().random().Range(0.3f, 1.4f);
  FoldWings();
}

void CrowHops::NextMove() {
  Random& random = world().random();
  from_ = transform().position();
  elapsed_ = 0.f;
  // With fewer than two perches there is nowhere to fly, so the crow goes on hopping.
  if (hopsLeft_ > 0 || perches.size() < 2) {
    if (hopsLeft_ > 0) --hopsLeft_;
    // A hop to somewhere near the perch, never further than the spread from it.
    const Vector3 centre = PerchPoint(perch_);
    const float angle = random.Range(0.f, 6.2831853f), reach = random.Range(0.f, spread);
    to_ = centre + Vector3{std::cos(angle) * reach, 0.f, std::sin(angle) * reach};
    phase_ = Phase::Hopping;
    duration_ = kHopTime;
    arc_ = kHopHeight;
  } else {
    int next = random.Range(0, static_cast<int>(perches.size()) - 1);
    // This relies on Range leaving out its upper bound: with 4 perches and perch_ at 1, draws of
    // 0, 1 and 2 become 0, 2 and 3.
    if (next >= perch_) ++next;  // any perch but this one
    perch_ = next;
    to_ = PerchPoint(perch_);
    const float distance = Vector3::Distance(from_, to_);
    phase_ = Phase::Flying;
    // A flight of 10 metres takes 2.5 seconds with an arc of 3.5; one of 2 metres is held to 1.2
    // seconds, not 0.5.
    duration_ = std::clamp(distance / kFlightSpeed, 1.2f, 5.f);
    arc_ = 1.f + 0.25f * distance;
    hopsLeft_ = random.Range(3, 9);
  }
  const Vector3 heading{to_.x - from_.x, 0.f, to_.z - from_.z};
  // A heading near zero gives no direction to face, so the crow keeps its rotation.
  if (heading.magnitude() > 1e-3f) transform().SetRotation(Quaternion::LookRotation(heading.normalized()));
}

void CrowHops::Travel(float progress, float arc) {
  Vector3 at = Vector3::Lerp(from_, to_, progress);
  // This parabola is 0 at both ends and reaches the full arc at progress 0.5.
  at.y += arc * 4.f * progress * (1.f - progress);
  transform().SetPosition(at);
}

void CrowHops::Update() {
  const float dt = world().time().deltaTime();
  if (phase_ == Phase::Sitting) {
    wait_ -= dt;
    if (wait_ <= 0.f) NextMove();
    return;
  }
  elapsed_ += dt;
  // Capped at 1 so that a long frame still lands the crow on to_.
  const float progress = std::min(elapsed_ / duration_, 1.f);
  Travel(progress, arc_);
  if (phase_ == Phase::Flying) Flap(elapsed_);
  if (progress >= 1.f) Sit();
}

void CrowHops::FoldWings() {
  if (wingLeft) wingLeft->SetLocalRotation(Quaternion::Euler(0.f, -kFoldedYaw, 0.f));
  if (wingRight) wingRight->SetLocalRotation(Quaternion::Euler(0.f, kFoldedYaw, 0.f));
}

void CrowHops::Flap(float t) {
  const float lift = kFlapSwing * std::sin(t * kFlapsPerSecond * 6.2831853f);
  // The left wing reaches along -x: a turn the other way about z lifts it.
  if (wingLeft) wingLeft->SetLocalRotation(Quaternion::Euler(0.f, 0.f, -lift));
  if (wingRight) wingRight->SetLocalRotation(Quaternion::Euler(0.f, 0.f, lift));
}

}  // namespace bw::game
