#pragma once

#include "engine/physics/Collider.h"

namespace bw {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeOffset() const override { return center_; }
  float Volume(Vector3 scale) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace bw
