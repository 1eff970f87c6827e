/*
 * Builds quaternions from axes, Euler angles and directions, turns vectors with them, reads angles
 * back and blends between rotations. AngleAxis is the base for Euler, and eulerAngles undoes that
 * same z, x, y order, so the two must change together. Rotating a vector, Angle and Slerp expect
 * unit quaternions and do not normalize their inputs. Cosines and sines that rounding may push
 * past 1 are clamped, since acos and asin would give NaN.
 */
#include "engine/core/Math.h"

namespace bw {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  // Half the angle, since a quaternion acts on a vector from both sides: 90 degrees about up gives
  // about (0, 0.707, 0, 0.707).
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Applied in the order z, x, y: q = qy * qx * qz.
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
         AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.f;
  return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz. Pitch comes from the forward axis' y component.
  Quaternion q = normalized();
  float sinPitch = 2.f * (q.w * q.x - q.y * q.z);
  sinPitch = std::clamp(sinPitch, -1.f, 1.f);
  float pitch, yaw, roll;
  // Only within a hair of straight up or down; a looser bound snaps real pitches such as 89.5.
  if (std::fabs(sinPitch) > 0.999999f) {
    // Gimbal lock: fold roll into yaw.
    pitch = std::copysign(kPi / 2.f, sinPitch);
    // Yaw and roll now turn about the same line, so only their combination survives: at pitch 90,
    // yaw 30 with roll 10 reads back as yaw 20.
    yaw = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
    roll = 0.f;
  } else {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y));
    roll = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z));
  }
  return {mathf::WrapDegrees(pitch * kRad2Deg), mathf::WrapDegrees(yaw * kRad2Deg),
          mathf::WrapDegrees(roll * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // Up is parallel to forward here, so another reference axis supplies the right vector.
  if (r.sqrMagnitude() == 0.f) r = Vector3::Cross(Vector3::forward(), f).normalized();
  if (r.sqrMagnitude() == 0.f) r = Vector3::right();
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  // Each branch divides by four times a component that is well away from zero. Facing backwards
  // gives trace -1 and takes the m11 branch: s is 4 and the result is (0, 1, 0, 0), a half turn
  // about up.
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.f) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized(), t = to.normalized();
  if (f.sqrMagnitude() == 0.f || t.sqrMagnitude() == 0.f) return identity();
  float d = Vector3::Dot(f, t);
  // Near here 1 + d and the cross product both shrink to zero, leaving nothing to normalize.
  if (d < -0.999999f) {
    // Opposite directions: any axis at right angles will do.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    return AngleAxis(180.f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // Needs no half-angle trigonometry: right onto up gives (0, 0, 1, 1), which normalizes to 90
  // degrees about forward.
  return Quaternion{c.x, c.y, c.z, 1.f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, hence the absolute value.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  d = std::min(d, 1.f);
  return 2.f * std::acos(d) * kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = mathf::Clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (d < 0.f) {
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // sin(theta) is close to zero here, so a normalized straight blend replaces the division.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(d);
  float sa = std::sin((1.f - t) * theta) / std::sin(theta);
  float sb = std::sin(t * theta) / std::sin(theta);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

}  // namespace bw

namespace bw {

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float m = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (m < 1e-12f) return 0.f;
  const float c = std::clamp(Dot(from, to) / m, -1.f, 1.f);
  return std::acos(c) * 57.29577951308232f;
}

}  // namespace bw
