/*
 * Decides how a collider takes part in the Bullet world and keeps that right as its parents, scale
 * and settings change. PlaceIn picks the placement, rebuilds the shape when needed and links it;
 * Unplace undoes the links but keeps the shape for reuse. SyncWithTransform re-places if
 * necessary, then brings an owned object's pose, layer and surface up to date, while FollowBody
 * only moves a following trigger. The remembered ancestry, body generation, scale and transform
 * stamp let unchanged colliders skip most of this.
 */
#include "engine/physics/Collider.h"

#include <functional>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

namespace {
constexpr float kDefaultFriction = 0.6f;
}  // namespace

Collider::Collider() = default;

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

Collider::~Collider() {
  // OnDisable has normally taken us out already; this covers teardown paths that skip it.
  Unplace();
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // Outside the simulation the flag is enough; the next placement reads it.
  if (!simulated()) return;
  // Triggers follow a body instead of joining its shape, and their pairs must be re-found.
  Unplace();
  // Unplace left placement_ at None, so PlaceIn cannot take its early returns although shape,
  // parents and bodies are unchanged.
  Place();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
  material_ = std::move(material);
  ApplySurface();
}

Rigidbody* Collider::attachedRigidbody() const { return body_.get(); }

int Collider::layer() const { return gameObject().layer; }

float Collider::friction() const { return material_ ? material_->dynamicFriction : kDefaultFriction; }
float Collider::restitution() const { return material_ ? material_->bounciness : 0.f; }

Pose Collider::ShapePose() const {
  const Transform& t = transform();
  return {t.TransformPoint(ShapeOffset()), t.rotation()};
}

// Uses the scale the shape was built with, so the volume matches the shape in use even if the
// transform has been rescaled since.
float Collider::SolidVolume() const {
  if (isTrigger_ || !shape_) return 0.f;
  return Volume(builtScale_);
}

void Collider::ShapeChanged() {
  shapeDirty_ = true;
  // Also when not yet simulated: a collider whose settings described nothing may now.
  if (live_) Place();
}

void Collider::OnEnable() {
  live_ = true;
  PhysicsWorld::Of(world()).Register(*this);
  Place();
}

void Collider::OnDisable() {
  live_ = false;
  Unplace();
  // Find may give null, and then there is nothing to unregister from.
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->Unregister(*this);
}

// The nearest simulated body wins, starting at the collider's own object. A body that is not
// simulated is passed over, so one further up can take its place.
Rigidbody* Collider::FindBody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->simulated())
      return body;
  return nullptr;
}

// Each step multiplies what came before, so the order of the parents counts as well as their
// identity. An object without a parent gives 0.
size_t Collider::Ancestry() const {
  // Addresses are only mixed into the fingerprint, never followed.
  size_t h = 0;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    h = (h ^ std::hash<const void*>()(t)) * 1099511628211ull;
  return h;
}

void Collider::Place() { PlaceIn(PhysicsWorld::Of(world())); }

void Collider::PlaceIn(PhysicsWorld& physics) {
  if (!live_ || !isActiveAndEnabled()) {
    Unplace();
    return;
  }
  Vector3 scale = transform().lossyScale();
  // Scale is baked into the shape when it is created, so a new scale needs a new shape.
  bool rebuild = !shape_ || shapeDirty_ || !(scale == builtScale_);
  size_t ancestry = Ancestry();
  // The trigger flag needs no check here, because SetTrigger unplaces a simulated collider itself.
  if (!rebuild && placement_ != Placement::None && ancestry == placedAncestry_ &&
      physics.bodyGeneration() == placedBodies_)
    return;
  Rigidbody* body = FindBody();
  Placement wanted = !body ? Placement::Static : isTrigger_ ? Placement::FollowingBody : Placement::InBody;
  // Recorded even when the search ends in the same placement. After a move to another parent under
  // the same body, this call stops at the next check and later ones skip the search.
  placedAncestry_ = ancestry;
  placedBodies_ = physics.bodyGeneration();
  if (!rebuild && wanted == placement_ && body == body_.get()) return;

  // Must come before shape_ is replaced: the collision object or the body's compound still points
  // at the old shape.
  Unplace();
  if (rebuild) {
    shape_ = CreateShape(scale);
    builtScale_ = scale;
    shapeDirty_ = false;
  }
  // Settings that describe nothing leave the collider unplaced. With no shape_, the next call
  // counts as a rebuild and tries again.
  if (!shape_) return;

  // The handle and body_ must be set before CreateOwnObject, which writes both into the Bullet
  // object's user indices.
  handle_ = physics.lookup().colliders().Add(*this);
  body_ = body;
  placement_ = wanted;
  if (wanted == Placement::InBody)
    body->AttachCollider(*this);
  else
    CreateOwnObject(physics, wanted);
}

void Collider::CreateOwnObject(PhysicsWorld& physics, Placement placement) {
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  int flags = placement == Placement::Static ? btCollisionObject::CF_STATIC_OBJECT
                                             : btCollisionObject::CF_KINEMATIC_OBJECT;
  // Overlaps are still reported, but nothing is pushed apart.
  if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object_->setCollisionFlags(flags);
  object_->setUserIndex(handle_);
  object_->setUserIndex2(layer());
  object_->setUserIndex3(body_ ? body_->handle() : -1);
  objectPose_ = ShapePose();
  object_->setWorldTransform(ToBullet(objectPose_));
  // Static objects sleep so Bullet skips them until something active comes near; a trigger
  // that follows a body must stay awake to be tested at all.
  object_->forceActivationState(placement == Placement::Static ? ISLAND_SLEEPING
                                                                : DISABLE_DEACTIVATION);
  ApplySurface();
  physics.dynamics().addCollisionObject(object_.get(), btBroadphaseProxy::DefaultFilter,
                                        btBroadphaseProxy::AllFilter);
  if (placement == Placement::FollowingBody) body_->AttachFollower(*this);
}

// Safe to repeat, since an unplaced collider returns at once. The body is told first, while
// placement_ still says which link to undo, and the object leaves the world before it is destroyed
// because the world holds only a raw pointer to it.
void Collider::Unplace() {
  if (placement_ == Placement::None) return;
  PhysicsWorld* physics = PhysicsWorld::Find(world());
  Rigidbody* body = body_.get();
  if (placement_ == Placement::InBody && body) body->DetachCollider(*this);
  if (placement_ == Placement::FollowingBody && body) body->DetachFollower(*this);
  if (object_ && physics) physics->dynamics().removeCollisionObject(object_.get());
  object_.reset();
  if (physics) physics->lookup().colliders().Remove(handle_);
  handle_ = -1;
  body_ = nullptr;
  placement_ = Placement::None;
}

// Does the bookkeeping of Unplace without calling back into the body. The shape and live_ stay as
// they are, so a later PlaceIn can place the collider again, for example as static.
void Collider::ReleaseFromBody() {
  if (placement_ != Placement::InBody) return;
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->lookup().colliders().Remove(handle_);
  handle_ = -1;
  body_ = nullptr;
  placement_ = Placement::None;
}

void Collider::SyncWithTransform(PhysicsWorld& physics) {
  // Most of a level's colliders (trees, rocks, the ground) are static and never move: one that
  // stands as it was placed, in the same bodies' world, with its layer and surface, needs nothing.
  const std::uint64_t stamp = transform().worldStamp();
  if (placement_ == Placement::Static && object_ && stamp == syncedStamp_ && !shapeDirty_ &&
      physics.bodyGeneration() == placedBodies_ && object_->getUserIndex2() == layer() &&
      object_->getFriction() == friction() && object_->getRestitution() == restitution())
    return;
  syncedStamp_ = stamp;
  PlaceIn(physics);
  // A collider inside a body has no object of its own to update.
  if (!object_) return;
  MoveOwnObject(physics);
  if (object_->getUserIndex2() != layer()) {
    object_->setUserIndex2(layer());
    // Pairs were accepted or refused under the old layer.
    physics.dynamics().refreshBroadphaseProxy(object_.get());
  }
  // The material is shared and its values can change without a call to SetSharedMaterial, so they
  // are compared here.
  if (object_->getFriction() != friction() || object_->getRestitution() != restitution()) ApplySurface();
}

void Collider::FollowBody() {
  if (placement_ == Placement::FollowingBody && object_) MoveOwnObject(PhysicsWorld::Of(world()));
}

void Collider::MoveOwnObject(PhysicsWorld& physics) {
  Pose pose = ShapePose();
  if (pose.position == objectPose_.position && pose.rotation == objectPose_.rotation) return;
  objectPose_ = pose;
  object_->setWorldTransform(ToBullet(pose));
  // The world does not refresh every box by itself, and a sleeping static object would otherwise
  // keep its old one.
  physics.dynamics().updateSingleAabb(object_.get());
}

// An unplaced collider does nothing here; its surface is applied when it is placed. Inside a body,
// the body has to refresh the one surface it uses for all its children.
void Collider::ApplySurface() {
  if (object_) {
    object_->setFriction(friction());
    object_->setRestitution(restitution());
  } else if (Rigidbody* body = body_.get(); body && placement_ == Placement::InBody) {
    body->RefreshSurface();
  }
}

}  // namespace bw
