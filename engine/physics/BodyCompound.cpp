/*
 * Gathers a body's colliders into one Bullet compound shape. children_ runs parallel to the
 * compound's child list, so an index from Bullet finds its collider. Poses are stored relative to
 * the body and shifted by the centre of mass only when handed to Bullet, so either can change
 * without losing the other.
 */
#include "engine/physics/BodyCompound.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"

namespace bw {

BodyCompound::BodyCompound() : shape_(std::make_unique<btCompoundShape>()) {}

BodyCompound::~BodyCompound() = default;

void BodyCompound::Add(Collider& collider, const Pose& inBody) {
  // Bullet puts a body's origin at its centre of mass: a collider at x 3 with the centre at x 1
  // goes in at 2.
  Pose inCom{inBody.position - centerOfMass_, inBody.rotation};
  shape_->addChildShape(ToBullet(inCom), collider.bulletShape());
  children_.push_back({Ref<Collider>(&collider), inBody});
}

void BodyCompound::Remove(const Collider& collider) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].collider.get() != &collider) continue;
    // Bullet fills the gap with its last child; mirror that so indices keep matching.
    shape_->removeChildShapeByIndex(static_cast<int>(i));
    children_[i] = children_.back();
    children_.pop_back();
    return;
  }
}

Collider* BodyCompound::ColliderAt(int childIndex) const {
  if (childIndex < 0 || childIndex >= count()) return nullptr;
  return children_[static_cast<size_t>(childIndex)].collider.get();
}

void BodyCompound::SetCenterOfMass(Vector3 centerOfMass) {
  centerOfMass_ = centerOfMass;
  for (int i = 0; i < count(); ++i) UpdateChild(i);
  shape_->recalculateLocalAabb();
}

bool BodyCompound::RefreshPoses(const Pose& objectPose) {
  Pose toBody = objectPose.Inverse();
  bool moved = false;
  for (int i = 0; i < count(); ++i) {
    Child& child = children_[static_cast<size_t>(i)];
    Collider* c = child.collider.get();
    if (!c) continue;
    Pose inBody = toBody * c->ShapePose();
    // child.inBody keeps the last pose that was applied, so slow drift adds up until it counts as
    // a move.
    if (inBody.Near(child.inBody)) continue;
    child.inBody = inBody;
    UpdateChild(i);
    moved = true;
  }
  if (moved) shape_->recalculateLocalAabb();
  return moved;
}

MassProperties BodyCompound::MassOf(float mass, const std::optional<Vector3>& centerOfMass) const {
  for (const Child& child : children_)
    if (const Collider* c = child.collider.get())
      massElements_.push_back({c->bulletShape(), child.inBody, c->SolidVolume()});
  const MassProperties props = ComputeMassProperties(massElements_, mass, centerOfMass);
  // Cleared for the next call, which needs it empty; the capacity is kept.
  massElements_.clear();
  return props;
}

Collider* BodyCompound::first() const { return children_.empty() ? nullptr : children_.front().collider.get(); }

std::vector<Ref<Collider>> BodyCompound::TakeColliders() {
  std::vector<Ref<Collider>> out;
  for (const Child& child : children_) out.push_back(child.collider);
  // Back to front, so no removal moves a child still to come.
  for (int i = shape_->getNumChildShapes() - 1; i >= 0; --i) shape_->removeChildShapeByIndex(i);
  children_.clear();
  return out;
}

void BodyCompound::UpdateChild(int index) {
  const Pose& inBody = children_[static_cast<size_t>(index)].inBody;
  // The false puts off the bounds update; callers do it once after their last child.
  shape_->updateChildTransform(index, ToBullet(Pose{inBody.position - centerOfMass_, inBody.rotation}),
                               false);
}

}  // namespace bw
