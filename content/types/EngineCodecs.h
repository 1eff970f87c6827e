/*
 * Teaches the field reader and writer how to turn a few engine value types into JSON and back. The
 * physics records each supply a table of key names and members, and RecordCodec does the reading
 * and writing from that table; the rectangle has a hand-written codec instead. Registrations of
 * fields with these types need this header in view, since the FieldCodec specialisations must be
 * declared before they are used.
 */
#pragma once

#include "engine/physics/HingeJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/RecordCodec.h"
#include "engine/ui/Rect.h"

namespace bw {

// The physics settings records, one table each.
struct FrictionCurveFields {
  // The table is a function-local static: built on the first call, then shared by every later read
  // and write.
  static const RecordFields<WheelFrictionCurve>& Fields() {
    static const RecordFields<WheelFrictionCurve> fields =
        RecordFields<WheelFrictionCurve>("a friction curve")
            .Add("extremumSlip", &WheelFrictionCurve::extremumSlip)
            .Add("extremumValue", &WheelFrictionCurve::extremumValue)
            .Add("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
            .Add("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
            .Add("stiffness", &WheelFrictionCurve::stiffness);
    return fields;
  }
};
template <>
struct FieldCodec<WheelFrictionCurve> : RecordCodec<WheelFrictionCurve, FrictionCurveFields> {};

struct JointSpringFields {
  static const RecordFields<JointSpring>& Fields() {
    static const RecordFields<JointSpring> fields = RecordFields<JointSpring>("a spring")
                                                        .Add("spring", &JointSpring::spring)
                                                        .Add("damper", &JointSpring::damper)
                                                        .Add("targetPosition", &JointSpring::targetPosition);
    return fields;
  }
};
template <>
struct FieldCodec<JointSpring> : RecordCodec<JointSpring, JointSpringFields> {};

struct JointMotorFields {
  static const RecordFields<JointMotor>& Fields() {
    static const RecordFields<JointMotor> fields = RecordFields<JointMotor>("a motor")
                                                       .Add("targetVelocity", &JointMotor::targetVelocity)
                                                       .Add("force", &JointMotor::force);
    return fields;
  }
};
template <>
struct FieldCodec<JointMotor> : RecordCodec<JointMotor, JointMotorFields> {};

// A rectangle as [x, y, width, height].
template <>
struct FieldCodec<Rect> {
  static const char* Kind() { return "rect"; }
  // Wants exactly the four numbers in order: [0, 0, 0.5, 1] gives x 0, y 0, width 0.5, height 1.
  // When ReadNumbers fails, out keeps its old value.
  static bool Read(const Json& j, Rect& out, ReadContext& ctx) {
    float v[4];
    if (!ReadNumbers<4>(j, v, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  // Must keep the same order as Read, or a written rectangle would come back changed.
  static Json Write(const Rect& r, WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};

}  // namespace bw
