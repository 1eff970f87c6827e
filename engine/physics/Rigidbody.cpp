/*
 * Keeps a game object and its Bullet body in step. Enabling builds the body around a compound of
 * its colliders, and disabling tears it down and releases them. Bullet places the body at its
 * centre of mass while the Transform marks the object's origin, so poses are converted by
 * centerOfMass_ in both directions. In a fixed step the world calls SyncWithTransform once, then
 * BeginSubstep, ApplyForcesAndDrag and EndSubstep for every substep, and EndStep last. Forces wait
 * in forces_ between being added and being applied.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyCompound.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/PhysicsWorld.h"

namespace bw {

namespace {
// Below these a body may fall asleep (after Bullet's two seconds); about the engine's default.
constexpr btScalar kSleepLinear = btScalar(0.1);
constexpr btScalar kSleepAngular = btScalar(0.1);
constexpr float kMinimumMass = 1e-7f;
constexpr float kDefaultFriction = 0.6f;

bool InSubstepListeners(World& world) {
  PhysicsWorld* physics = PhysicsWorld::Find(world);
  return physics && physics->inSubstepListeners();
}
}  // namespace

Rigidbody::Rigidbody() = default;

// Copies settings only. The Bullet body, its handle, colliders and pending forces belong to the
// original, and the copy builds its own when enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentOf<Rigidbody>(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      fixedCenterOfMass_(other.fixedCenterOfMass_) {}

Rigidbody::~Rigidbody() {
  // OnDisable has normally done this; here only Bullet's references must go.
  Teardown(false);
}

// ---- lifecycle ---------------------------------------------------------------------------

void Rigidbody::OnEnable() {
  live_ = true;
  PhysicsWorld::Of(world()).Register(*this);
  Build();
}

void Rigidbody::OnDisable() {
  live_ = false;
  // When the whole object goes inactive its colliders go with it; otherwise they stay behind
  // as static colliders (or join a body further up).
  Teardown(gameObject().activeInHierarchy());
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->Unregister(*this);
}

// Sets the body up before Bullet's world learns of it, then pulls in colliders. Does nothing when
// a body exists, so OnEnable and SyncWithTransform can both call it.
void Rigidbody::Build() {
  if (body_) return;
  PhysicsWorld& physics = PhysicsWorld::Of(world());
  compound_ = std::make_unique<BodyCompound>();
  centerOfMass_ = fixedCenterOfMass_.value_or(Vector3{});
  compound_->SetCenterOfMass(centerOfMass_);

  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, &compound_->shape(), ToBullet(inertia_));
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  body_ = std::make_unique<btRigidBody>(info);
  handle_ = physics.lookup().bodies().Add(*this);
  body_->setUserIndex(-1);
  body_->setUserIndex2(gameObject().layer);
  body_->setUserIndex3(handle_);
  // Gravity is ours to set per body; drag is applied by us with the engine's rule.
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body_->setDamping(0, 0);
  lastWritten_ = TransformPose();
  // Not in the broadphase yet, so this only sets the transforms; addRigidBody then creates the box
  // at the right place.
  PlaceBody(lastWritten_);
  // Must precede addRigidBody, which sorts bodies into its moving list by their static flag.
  ApplyKind();
  physics.dynamics().addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  physics.BodiesChanged();

  // Colliders already there (a loose prop that just got a body) move into it.
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>()) c->Place();
  RefreshMass();
  RefreshSurface();
}

// `replaceColliders` says whether the released colliders should find a new place, as static ones
// or in another body. A second call returns at once because body_ is null by then.
void Rigidbody::Teardown(bool replaceColliders) {
  if (!body_) return;
  PhysicsWorld* physics = PhysicsWorld::Find(world());
  // Constraints refer to the Bullet body; they go first.
  if (physics) physics->ReleaseJointsOf(*this);
  std::vector<Ref<Collider>> released = compound_->TakeColliders();
  for (auto& c : released)
    if (c) c->ReleaseFromBody();
  // Moved to a local list so that a DetachFollower call during the loop cannot change the list
  // being walked.
  std::vector<Ref<Collider>> followers = std::move(followers_);
  followers_.clear();
  for (auto& f : followers)
    if (f) f->Unplace();
  if (physics) {
    physics->dynamics().removeRigidBody(body_.get());
    physics->lookup().bodies().Remove(handle_);
  }
  // The body points at the compound's shape, so it goes first.
  body_.reset();
  compound_.reset();
  handle_ = -1;
  forces_.ClearStep();
  // Counted before the colliders are placed, so they can tell that this body has left and search
  // again.
  if (physics) physics->BodiesChanged();
  if (!replaceColliders) return;
  for (auto& c : released)
    if (c) c->Place();
  for (auto& f : followers)
    if (f) f->Place();
}

// ---- settings ----------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
  // Bullet treats a mass of zero as immovable, so zero and negative values become 1e-7.
  mass_ = std::max(mass, kMinimumMass);
  RefreshMass();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyGravity();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (!body_) return;
  ApplyKind();
  // Pairs were accepted or refused for the old kind (kinematic bodies skip static colliders).
  PhysicsWorld::Of(world()).dynamics().refreshBroadphaseProxy(body_.get());
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  fixedCenterOfMass_ = local;
  if (body_)
    RefreshMass();
  else
    centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() {
  fixedCenterOfMass_.reset();
  RefreshMass();
}

void Rigidbody::ApplyKind() {
  if (!body_) return;
  int flags = body_->getCollisionFlags();
  if (isKinematic_) {
    body_->setMassProps(0, btVector3(0, 0, 0));
    // A zero mass makes Bullet call the body static; kinematic bodies must stay in its list of
    // moving bodies to get a velocity from their motion.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet takes no velocity from the motion of a sleeping kinematic body, so this one may never
    // fall asleep.
    body_->forceActivationState(DISABLE_DEACTIVATION);
    forces_.ClearStep();
  } else {
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setMassProps(mass_, ToBullet(inertia_));
    body_->forceActivationState(ACTIVE_TAG);
    body_->activate(true);
  }
  body_->updateInertiaTensor();
  // Last, because Bullet turns the acceleration into a force with the mass set above.
  ApplyGravity();
}

void Rigidbody::ApplyGravity() {
  if (!body_) return;
  bool on = useGravity_ && !isKinematic_;
  body_->setGravity(on ? ToBullet(PhysicsWorld::Of(world()).gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::RefreshMass() {
  if (!body_) return;
  const MassProperties props = compound_->MassOf(mass_, fixedCenterOfMass_);
  if (!(props.centerOfMass == centerOfMass_)) ShiftCenterOfMass(props.centerOfMass);
  inertia_ = props.inertia;
  if (!isKinematic_) {
    body_->setMassProps(mass_, ToBullet(inertia_));
    body_->updateInertiaTensor();
    ApplyGravity();
  }
}

// Moves the Bullet body to the new centre while the object stays put. With the object at x 10, no
// rotation and a shift from 0 to 1 along x, the body goes from 10 to 11. Its linear velocity
// becomes that of the new point, so a body spinning at 2 rad/s about y gains -2 along z and the
// motion as a whole is unchanged.
void Rigidbody::ShiftCenterOfMass(Vector3 local) {
  // This and the velocity need the old centerOfMass_, so both are read before the assignment.
  Pose object = ObjectPose();
  btVector3 v = body_->getVelocityInLocalPoint(ToBullet(object.rotation * (local - centerOfMass_)));
  centerOfMass_ = local;
  compound_->SetCenterOfMass(local);
  btTransform t = ToBullet(Pose{object.position + object.rotation * local, object.rotation});
  body_->setWorldTransform(t);
  body_->setInterpolationWorldTransform(t);
  if (!isKinematic_) body_->setLinearVelocity(v);
  PhysicsWorld& physics = PhysicsWorld::Of(world());
  if (body_->getBroadphaseHandle()) physics.dynamics().updateSingleAabb(body_.get());
  // Joint pivots are held in the body frame, which just moved; they reconnect before the next step.
  physics.ReleaseJointsOf(*this);
}

// A Bullet body has one friction and restitution, so the first collider in the compound speaks for
// all of them. Without colliders the defaults 0.6 and 0 apply.
void Rigidbody::RefreshSurface() {
  if (!body_) return;
  Collider* first = compound_->first();
  btScalar friction = first ? first->friction() : kDefaultFriction;
  btScalar restitution = first ? first->restitution() : 0.f;
  if (body_->getFriction() != friction) body_->setFriction(friction);
  if (body_->getRestitution() != restitution) body_->setRestitution(restitution);
}

// ---- colliders ---------------------------------------------------------------------------

void Rigidbody::AttachCollider(Collider& collider) {
  if (!body_) return;
  compound_->Add(collider, TransformPose().Inverse() * collider.ShapePose());
  CollidersChanged();
}

void Rigidbody::DetachCollider(Collider& collider) {
  if (!body_) return;
  compound_->Remove(collider);
  CollidersChanged();
}

// Needs a body; callers check that. Mass goes first because it may move the centre, and with it
// the box refreshed below.
void Rigidbody::CollidersChanged() {
  RefreshMass();
  RefreshSurface();
  if (body_->getBroadphaseHandle()) PhysicsWorld::Of(world()).dynamics().updateSingleAabb(body_.get());
  if (!isKinematic_) body_->activate(true);
}

// Followers are not part of the compound, so Bullet does not move them with the body; EndSubstep
// tells them to follow it.
void Rigidbody::AttachFollower(Collider& trigger) { followers_.emplace_back(&trigger); }

void Rigidbody::DetachFollower(Collider& trigger) {
  std::erase_if(followers_, [&](const Ref<Collider>& f) { return f.get() == &trigger; });
}

Collider* Rigidbody::ColliderAtChild(int childIndex) const {
  return compound_ ? compound_->ColliderAt(childIndex) : nullptr;
}

// ---- the fixed step ------------------------------------------------------------------------

void Rigidbody::SyncWithTransform() {
  if (!body_ && live_ && isActiveAndEnabled()) Build();
  if (!body_) return;
  PhysicsWorld& physics = PhysicsWorld::Of(world());
  if (body_->getUserIndex2() != gameObject().layer) {
    body_->setUserIndex2(gameObject().layer);
    physics.dynamics().refreshBroadphaseProxy(body_.get());
  }
  Pose now = TransformPose();
  if (isKinematic_) {
    // The Transform is the target of a kinematic body, approached over the substeps instead of at
    // once.
    kinematic_.BeginStep(ObjectPose(), now);
  } else if (!(now.position == lastWritten_.position && now.rotation == lastWritten_.rotation)) {
    // Game code moved the object: the body jumps there and keeps its velocity.
    PlaceBody(now);
    lastWritten_ = now;
    body_->activate(true);
  }
  if (compound_->RefreshPoses(now)) CollidersChanged();
  RefreshSurface();
}

void Rigidbody::BeginSubstep(int index, int count, float dt) {
  if (!body_) return;
  stepDt_ = dt * static_cast<float>(count);
  if (isKinematic_) {
    Pose p = kinematic_.PoseAfter(index, count);
    // Not a jump: Bullet takes the kinematic velocity from the previous pose to this one.
    body_->setWorldTransform(ToBullet(Pose{p.position + p.rotation * centerOfMass_, p.rotation}));
    velocityBeforeSubstep_ = kinematic_.velocity(stepDt_);
  } else {
    velocityBeforeSubstep_ = velocity();
  }
}

void Rigidbody::ApplyForcesAndDrag(float dt) {
  if (!body_ || isKinematic_ || stepDt_ <= 0.f) return;
  if (body_->isActive()) {
    // The engine's factor for the whole fixed step, spread evenly over its substeps so the
    // result does not depend on how many there are.
    float share = dt / stepDt_;
    // With drag 1 and a step of 0.02 the whole factor is 0.98; each of 4 substeps applies its
    // fourth root, about 0.995, and together they give 0.98. With drag above 50 the clamp makes
    // the base 0, which stops the body and keeps pow from a negative base.
    btScalar linear = std::pow(std::max(0.f, 1.f - drag_ * stepDt_), share);
    btScalar angular = std::pow(std::max(0.f, 1.f - angularDrag_ * stepDt_), share);
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
  }
  // Drag has scaled the old velocity only; the forces of this substep come after it, undamped.
  forces_.ApplyTo(*body_);
}

void Rigidbody::EndSubstep() {
  if (!body_) return;
  // Forces from listeners end here; the others act again in the next substep until EndStep clears
  // them.
  forces_.ClearSubstep();
  bool moved = isKinematic_ ? kinematic_.requested() : body_->isActive();
  if (moved) WriteTransform();
  for (size_t i = 0; i < followers_.size(); ++i)
    if (Collider* f = followers_[i].get()) f->FollowBody();
}

void Rigidbody::EndStep() {
  forces_.ClearStep();
  kinematic_.EndStep();
}

void Rigidbody::WriteTransform() {
  Pose object = ObjectPose();
  Transform& t = transform();
  t.SetPosition(object.position);
  t.SetRotation(object.rotation);
  // Read back instead of storing `object`: a parent hierarchy may round the values, and
  // SyncWithTransform compares exactly, so the unrounded pose would look like a move by game code.
  lastWritten_ = TransformPose();
}

// Puts the body there as a jump. Bullet measures kinematic velocity from the interpolation
// transform to the world transform, so both are set and no speed results.
void Rigidbody::PlaceBody(const Pose& objectPose) {
  btTransform t = ToBullet(Pose{objectPose.position + objectPose.rotation * centerOfMass_, objectPose.rotation});
  body_->setWorldTransform(t);
  body_->setInterpolationWorldTransform(t);
  if (body_->getBroadphaseHandle()) PhysicsWorld::Of(world()).dynamics().updateSingleAabb(body_.get());
}

Pose Rigidbody::TransformPose() const { return {transform().position(), transform().rotation()}; }

// Undoes PlaceBody: with no rotation, a body at x 11 and a centre of 1 give an object at x 10.
// Needs a body.
Pose Rigidbody::ObjectPose() const {
  Pose com = FromBullet(body_->getWorldTransform());
  return {com.position - com.rotation * centerOfMass_, com.rotation};
}

Pose Rigidbody::CenterOfMassPose() const {
  if (body_) return FromBullet(body_->getWorldTransform());
  Pose t = TransformPose();
  return {t.position + t.rotation * centerOfMass_, t.rotation};
}

// ---- motion ------------------------------------------------------------------------------

Vector3 Rigidbody::worldCenterOfMass() const { return CenterOfMassPose().position; }

Vector3 Rigidbody::velocity() const { return body_ ? FromBullet(body_->getLinearVelocity()) : Vector3{}; }

void Rigidbody::SetVelocity(Vector3 v) {
  if (!body_ || isKinematic_) return;
  body_->setLinearVelocity(ToBullet(v));
  if (v.sqrMagnitude() > 0.f) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ ? FromBullet(body_->getAngularVelocity()) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!body_ || isKinematic_) return;
  body_->setAngularVelocity(ToBullet(w));
  if (w.sqrMagnitude() > 0.f) body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  if (!body_) return {};
  return FromBullet(body_->getVelocityInLocalPoint(ToBullet(worldPoint - worldCenterOfMass())));
}

Vector3 Rigidbody::position() const { return body_ ? ObjectPose().position : transform().position(); }

Quaternion Rigidbody::rotation() const { return body_ ? ObjectPose().rotation : transform().rotation(); }

void Rigidbody::SetPosition(Vector3 p) {
  transform().SetPosition(p);
  if (!body_) return;
  // Recorded as our own write, so the next SyncWithTransform does not take it for a move by game
  // code.
  lastWritten_ = TransformPose();
  PlaceBody(lastWritten_);
  if (!isKinematic_) body_->activate(true);
}

void Rigidbody::SetRotation(Quaternion q) {
  transform().SetRotation(q);
  if (!body_) return;
  lastWritten_ = TransformPose();
  PlaceBody(lastWritten_);
  if (!isKinematic_) body_->activate(true);
}

// A kinematic body keeps the request for its step, so it travels there with a velocity; any other
// jumps at once.
void Rigidbody::MovePosition(Vector3 p) {
  if (isKinematic_ && body_)
    kinematic_.RequestPosition(p);
  else
    SetPosition(p);
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (isKinematic_ && body_)
    kinematic_.RequestRotation(q);
  else
    SetRotation(q);
}

// Needs a body; the public methods that call it check that first. The force waits in forces_ until
// ApplyForcesAndDrag, and lasts one substep when a listener adds it, otherwise until the step
// ends.
void Rigidbody::Accumulate(Vector3 force, Vector3 torque) {
  forces_.Add(force, torque, InSubstepListeners(world()));
  if (force.sqrMagnitude() > 0.f || torque.sqrMagnitude() > 0.f) body_->activate(true);
}

void Rigidbody::ApplyImpulse(Vector3 impulse, Vector3 worldPoint) {
  body_->applyImpulse(ToBullet(impulse), ToBullet(worldPoint - worldCenterOfMass()));
  body_->activate(true);
}

// Force and Acceleration are stored and act over time; Impulse and VelocityChange alter the
// velocity at once. Acceleration is multiplied by the mass: 3 on a body of mass 2 is stored as a
// force of 6.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: Accumulate(force, {}); break;
    case ForceMode::Acceleration: Accumulate(force * mass_, {}); break;
    case ForceMode::Impulse: ApplyImpulse(force, worldCenterOfMass()); break;
    case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: Accumulate({}, torque); break;
    case ForceMode::Acceleration: {
      // The torque that gives this angular acceleration: I_world * alpha.
      const btMatrix3x3& r = body_->getWorldTransform().getBasis();
      // inertia_ holds one value per body axis, so the vector is turned into body axes, scaled and
      // turned back.
      btVector3 local = r.transpose() * ToBullet(torque);
      btVector3 scaled = local * ToBullet(inertia_);
      Accumulate({}, FromBullet(r * scaled));
      break;
    }
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(ToBullet(torque));
      body_->activate(true);
      break;
    case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
  }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

// A force off the centre also turns the body: 10 along z, applied 2 along x from the centre, gives
// a torque of -20 about y.
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  Vector3 arm = worldPoint - worldCenterOfMass();
  switch (mode) {
    case ForceMode::Force: Accumulate(force, Vector3::Cross(arm, force)); break;
    case ForceMode::Acceleration: Accumulate(force * mass_, Vector3::Cross(arm, force * mass_)); break;
    case ForceMode::Impulse: ApplyImpulse(force, worldPoint); break;
    case ForceMode::VelocityChange: ApplyImpulse(force * mass_, worldPoint); break;
  }
}

void Rigidbody::WakeUp() {
  if (body_ && !isKinematic_) body_->activate(true);
}

// Bullet's sleeping state alone would leave the old velocities in place for the next wake, so both
// are cleared first.
void Rigidbody::Sleep() {
  if (!body_ || isKinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }

}  // namespace bw
