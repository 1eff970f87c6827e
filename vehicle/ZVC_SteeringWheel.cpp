#include "vehicle/ZVC_SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/ZVC_PedalRegistry.h"

namespace bw::vehicle {

namespace {

// Inside this share of the radius the pointer's angle is too jumpy to steer by.
constexpr float kDeadRadiusShare = 0.2f;

}  // namespace

float ZVC_SteeringWheel::deflection() const {
  return maxTurn > 0.f ? std::clamp(turn_ / maxTurn, -1.f, 1.f) : 0.f;
}

Vector2 ZVC_SteeringWheel::centre() const {
  if (const RectTransform* rt = GetComponent<RectTransform>()) return rt->CanvasRect().center();
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

float ZVC_SteeringWheel::radius() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return 0.f;
  const Rect r = rt->CanvasRect();
  return 0.5f * std::min(r.width, r.height);
}

void ZVC_SteeringWheel::Awake() { ZVC_PedalRegistry::Instance(world()); }

void ZVC_SteeringWheel::OnEnable() { ZVC_PedalRegistry::Instance(world()).Register(*this); }

void ZVC_SteeringWheel::OnDisable() {
  // Hidden, its pointer-up would never arrive: straighten it and let go.
  pointer_.reset();
  lastAngle_.reset();
  SetTurn(0.f);
  ZVC_PedalRegistry::Instance(world()).Unregister(*this);
}

void ZVC_SteeringWheel::Update() {
  if (!held()) SetTurn(mathf::MoveTowards(turn_, 0.f, returnRate * world().time().deltaTime()));
}

void ZVC_SteeringWheel::OnPointerDown(const PointerEventData& data) {
  if (held()) return;  // another finger already has it
  pointer_ = data.pointerId;
  lastAngle_ = AngleOf(data.position);
}

void ZVC_SteeringWheel::OnDrag(const PointerEventData& data) {
  if (pointer_ != data.pointerId) return;
  const std::optional<float> angle = AngleOf(data.position);
  // Turning clockwise lowers the angle; a pointer back from near the centre takes hold afresh.
  if (angle && lastAngle_) SetTurn(std::clamp(turn_ - mathf::DeltaAngle(*lastAngle_, *angle), -maxTurn, maxTurn));
  lastAngle_ = angle;
}

void ZVC_SteeringWheel::OnPointerUp(const PointerEventData& data) {
  if (pointer_ != data.pointerId) return;
  pointer_.reset();
  lastAngle_.reset();
}

std::optional<float> ZVC_SteeringWheel::AngleOf(Vector2 position) const {
  const Vector2 d = position - centre();
  if (std::hypot(d.x, d.y) < kDeadRadiusShare * radius()) return std::nullopt;
  return std::atan2(d.y, d.x) * kRad2Deg;
}

void ZVC_SteeringWheel::SetTurn(float degrees) {
  turn_ = degrees;
  // The canvas turns anticlockwise for positive angles; the wheel turns clockwise to the right.
  transform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, -turn_));
}

}  // namespace bw::vehicle
