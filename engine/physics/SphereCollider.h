#pragma once

#include "engine/physics/Collider.h"

namespace bw {

// A sphere around `center`; the radius grows with the largest axis of the object's scale.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeOffset() const override { return center_; }
  float Volume(Vector3 scale) const override;

 private:
  float ScaledRadius(Vector3 scale) const;

  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace bw
