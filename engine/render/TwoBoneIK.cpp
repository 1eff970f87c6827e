#include "engine/render/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace bw {

namespace {

// A unit vector at right angles to `axis`, as close to `hint` as possible.
Vector3 PerpendicularTowards(Vector3 hint, Vector3 axis) {
  Vector3 p = (hint - axis * Vector3::Dot(hint, axis)).normalized();
  if (p.sqrMagnitude() > 0.f) return p;
  // The hint lies along the axis: bend any way rather than not at all.
  p = Vector3::Cross(axis, Vector3::up()).normalized();
  return p.sqrMagnitude() > 0.f ? p : Vector3::Cross(axis, Vector3::right()).normalized();
}

void Aim(Transform& bone, Vector3 from, Vector3 to) {
  bone.SetRotation(Quaternion::FromToRotation(from, to) * bone.rotation());
}

}  // namespace

void TwoBoneIK::Solve(Transform& root, Transform& middle, const Transform& end, Vector3 target, Vector3 bendHint) {
  const Vector3 a = root.position();
  const float upper = Vector3::Distance(a, middle.position());
  const float lower = Vector3::Distance(middle.position(), end.position());
  if (upper < 1e-5f || lower < 1e-5f) return;

  Vector3 toTarget = target - a;
  if (toTarget.sqrMagnitude() < 1e-10f) return;
  const Vector3 dir = toTarget.normalized();
  const float reach = std::max(std::clamp(toTarget.magnitude(), std::fabs(upper - lower), upper + lower), 1e-5f);
  const float cosRoot = std::clamp((upper * upper + reach * reach - lower * lower) / (2.f * upper * reach), -1.f, 1.f);
  const float sinRoot = std::sqrt(1.f - cosRoot * cosRoot);

  const Vector3 bend = PerpendicularTowards(bendHint, dir);
  const Vector3 elbow = a + dir * (upper * cosRoot) + bend * (upper * sinRoot);
  Aim(root, middle.position() - a, elbow - a);
  // The middle joint moved with the root; now aim the lower bone at the (possibly clamped) target.
  const Vector3 m = middle.position();
  Aim(middle, end.position() - m, a + dir * reach - m);
}

}  // namespace bw
