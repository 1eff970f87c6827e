#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Rect.h"

namespace bw {

// Small settings records written as objects of numbers: {"spring": 35000, "damper": 4500}.
// Keys left out keep their values; an unknown key is an error of its own.
template <class S>
using FloatMembers = std::vector<std::pair<const char*, float S::*>>;

template <class S>
bool ReadFloatRecord(const Json& j, S& out, ReadContext& ctx, const FloatMembers<S>& members) {
  if (!j.is_object()) {
    ctx.Error("expected an object of numbers, got " + Brief(j));
    return false;
  }
  const std::string field = ctx.place.field;
  bool ok = true;
  for (const auto& [key, value] : j.items()) {
    ctx.place.field = field + "." + key;
    float S::*member = nullptr;
    for (const auto& [name, m] : members)
      if (key == name) member = m;
    if (!member) {
      ctx.Error("unknown key");
      ok = false;
      continue;
    }
    ok = FieldCodec<float>::Read(value, out.*member, ctx) && ok;
  }
  ctx.place.field = field;
  return ok;
}

template <class S>
Json WriteFloatRecord(const S& in, const FloatMembers<S>& members) {
  Json j = Json::object();
  for (const auto& [name, m] : members) j[name] = in.*m;
  return j;
}

template <>
struct FieldCodec<WheelFrictionCurve> {
  static FloatMembers<WheelFrictionCurve> Members() {
    return {{"extremumSlip", &WheelFrictionCurve::extremumSlip},
            {"extremumValue", &WheelFrictionCurve::extremumValue},
            {"asymptoteSlip", &WheelFrictionCurve::asymptoteSlip},
            {"asymptoteValue", &WheelFrictionCurve::asymptoteValue},
            {"stiffness", &WheelFrictionCurve::stiffness}};
  }
  static const char* Kind() { return "friction curve"; }
  static bool Read(const Json& j, WheelFrictionCurve& out, ReadContext& ctx) {
    return ReadFloatRecord(j, out, ctx, Members());
  }
  static Json Write(const WheelFrictionCurve& in, WriteContext&) { return WriteFloatRecord(in, Members()); }
};

template <>
struct FieldCodec<JointSpring> {
  static FloatMembers<JointSpring> Members() {
    return {{"spring", &JointSpring::spring},
            {"damper", &JointSpring::damper},
            {"targetPosition", &JointSpring::targetPosition}};
  }
  static const char* Kind() { return "spring"; }
  static bool Read(const Json& j, JointSpring& out, ReadContext& ctx) { return ReadFloatRecord(j, out, ctx, Members()); }
  static Json Write(const JointSpring& in, WriteContext&) { return WriteFloatRecord(in, Members()); }
};

template <>
struct FieldCodec<JointMotor> {
  static FloatMembers<JointMotor> Members() {
    return {{"targetVelocity", &JointMotor::targetVelocity}, {"force", &JointMotor::force}};
  }
  static const char* Kind() { return "motor"; }
  static bool Read(const Json& j, JointMotor& out, ReadContext& ctx) { return ReadFloatRecord(j, out, ctx, Members()); }
  static Json Write(const JointMotor& in, WriteContext&) { return WriteFloatRecord(in, Members()); }
};

// A rectangle as [x, y, width, height].
template <>
struct FieldCodec<Rect> {
  static const char* Kind() { return "rect"; }
  static bool Read(const Json& j, Rect& out, ReadContext& ctx) {
    float v[4];
    if (!ReadNumbers<4>(j, v, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  static Json Write(const Rect& r, WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};

}  // namespace bw
