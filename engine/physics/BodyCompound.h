#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/Pose.h"

class btCompoundShape;

namespace bw {

class Collider;

// A body's shape: its solid colliders as children of one Bullet compound. Bullet puts a body's
// origin at its centre of mass, so children sit at their pose in the object frame shifted by
// the centre of mass. The child shapes stay owned by their colliders.
class BodyCompound {
 public:
  BodyCompound();
  ~BodyCompound();
  BodyCompound(const BodyCompound&) = delete;
  BodyCompound& operator=(const BodyCompound&) = delete;

  btCompoundShape& shape() { return *shape_; }

  // `inBody` is the collider's shape pose in the body's object frame.
  void Add(Collider& collider, const Pose& inBody);
  void Remove(const Collider& collider);
  // The collider of a Bullet child index, as contacts and rays report it.
  Collider* ColliderAt(int childIndex) const;
  int count() const { return static_cast<int>(children_.size()); }

  void SetCenterOfMass(Vector3 centerOfMass);
  // Re-reads each child's pose relative to the body; true when any of them moved.
  bool RefreshPoses(const Pose& objectPose);
  // The children's shapes with `mass` spread over them (ComputeMassProperties). Moving children
  // ask for this every step, so the list of shapes is a kept buffer, emptied after each use.
  MassProperties MassOf(float mass, const std::optional<Vector3>& centerOfMass) const;
  // The first child's collider, whose surface the whole body uses.
  Collider* first() const;
  // Empties the compound and hands back who was in it.
  std::vector<Ref<Collider>> TakeColliders();

 private:
  struct Child {
    Ref<Collider> collider;
    Pose inBody;
  };
  void UpdateChild(int index);

  std::unique_ptr<btCompoundShape> shape_;
  std::vector<Child> children_;  // in Bullet's child order
  Vector3 centerOfMass_;
  mutable std::vector<MassElement> massElements_;  // only within MassOf
};

}  // namespace bw
