#pragma once

#include <cstdint>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Pose.h"

class btCollisionObject;
class btCollisionShape;

namespace bw {

class PhysicsWorld;
class Rigidbody;

// A shape for collisions and triggers. It is static unless a Rigidbody sits on its object or
// an ancestor: then a solid collider joins that body's compound shape and a trigger
// follows the body. Friction and bounciness come from the shared material.
class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);  // copies the settings, not the simulation state
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Null means the engine's default surface.
  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
  // The body this collider moves with; null while it is static or out of the simulation.
  Rigidbody* attachedRigidbody() const;
  int layer() const;
  // True while the collider is in the simulation.
  bool simulated() const { return placement_ != Placement::None; }

  float friction() const;
  float restitution() const;

  // ---- Used by the physics layer. ----
  // Puts the shape where it belongs now (static, in a body, or following a body). Cheap when
  // nothing changed, so it runs before every step to catch new parents, scales and layers.
  void Place();
  void Unplace();
  // Before every fixed step: re-places when needed and moves static and following objects.
  void SyncWithTransform(PhysicsWorld& physics);
  // After each substep: a trigger that follows its body moves with it.
  void FollowBody();
  // The body is being torn down and drops its compound; nothing to remove on our side.
  void ReleaseFromBody();
  btCollisionShape* bulletShape() const { return shape_.get(); }
  // World pose of the shape's origin, from the Transform.
  Pose ShapePose() const;
  // The share of its body's mass this collider carries; 0 for triggers and hollow shapes.
  float SolidVolume() const;

 protected:
  // The Bullet shape for the current settings at this scale; null when they describe nothing.
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
  // Where the shape's origin sits in the object's local space (the collider's centre).
  virtual Vector3 ShapeOffset() const { return {}; }
  virtual float Volume(Vector3 /*scale*/) const { return 0.f; }
  // Subclasses call this when a setting that shapes the collider changed.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Placement { None, Static, InBody, FollowingBody };

  void PlaceIn(PhysicsWorld& physics);
  Rigidbody* FindBody() const;
  // A fingerprint of the chain of parents: when it and the world's set of bodies are unchanged,
  // the body this collider belongs to is too, and the search for it can be skipped.
  size_t Ancestry() const;
  void CreateOwnObject(PhysicsWorld& physics, Placement placement);
  void MoveOwnObject(PhysicsWorld& physics);
  void ApplySurface();

  bool isTrigger_ = false;
  std::shared_ptr<PhysicMaterial> material_;

  // Simulation state, never copied.
  bool live_ = false;  // between OnEnable and OnDisable
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // static and following placements own one
  Ref<Rigidbody> body_;
  Placement placement_ = Placement::None;
  int handle_ = -1;
  Vector3 builtScale_;
  bool shapeDirty_ = false;
  size_t placedAncestry_ = 0;
  unsigned placedBodies_ = 0;
  Pose objectPose_;
  std::uint64_t syncedStamp_ = 0;  // the transform's world stamp when last synced
};

}  // namespace bw
