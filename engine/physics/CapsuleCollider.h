#pragma once

#include "engine/physics/Collider.h"

namespace bw {

// A capsule around `center` along local axis `direction` (0 = x, 1 = y, 2 = z). `height` is the
// whole length, caps included; a height under twice the radius gives a sphere.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeOffset() const override { return center_; }
  float Volume(Vector3 scale) const override;

 private:
  struct Extent {
    float radius, cylinder;  // cylinder: the straight length between the caps
  };
  Extent Scaled(Vector3 scale) const;

  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace bw
