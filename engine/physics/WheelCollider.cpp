#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HitAcceptor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHitCollector.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

namespace {

constexpr float kMinRadius = 0.01f;
// Below this speed (m/s) slip is measured against it, so a wheel creeping off from standstill
// does not read as sliding flat out.
constexpr float kSlipSpeedFloor = 1.f;
// Share of a bottomed-out overlap pushed back out per substep; all at once would kick the body.
constexpr float kStopBias = 0.2f;
constexpr float kRadPerSecToRPM = 60.f / (2.f * kPi);
// A tyre held still by its brake keeps its footprint: drift from it (what other constraints,
// such as a trailer's hitch, push between substeps) is walked back over this time (s)...
constexpr float kAnchorTime = 0.1f;
// ...unless it grew past this (m): then the tyre has really moved, and holds where it is now.
constexpr float kAnchorSlack = 0.05f;

float Square(float v) { return v * v; }

// Inverse of the mass the body shows at that point along that direction: 0 for what cannot move.
float InverseMassAt(const Rigidbody* body, Vector3 point, Vector3 direction) {
  if (!body || body->isKinematic() || !body->bulletBody()) return 0.f;
  return body->bulletBody()->computeImpulseDenominator(ToBullet(point), ToBullet(direction));
}

}  // namespace

// ---- friction curve -------------------------------------------------------------------------

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  const float exS = std::max(extremumSlip, 1e-6f);
  float value;
  if (s <= exS) {
    const float t = s / exS;
    value = extremumValue * t * (2.f - t);  // steepest at zero slip, flat at the peak
  } else if (s < asymptoteSlip) {
    const float t = (s - exS) / (asymptoteSlip - exS);
    value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.f - 2.f * t);
  } else {
    value = asymptoteValue;
  }
  return std::max(value, 0.f) * std::max(stiffness, 0.f);
}

float WheelFrictionCurve::Limit(float slip) const {
  if (std::fabs(slip) <= extremumSlip) return std::max(extremumValue, 0.f) * std::max(stiffness, 0.f);
  return Evaluate(slip);
}

// ---- the wheel ------------------------------------------------------------------------------

namespace {

constexpr int kTyreIterations = 6;
// A pass that changes no tyre's contact speed by more than this (m/s) has converged.
constexpr float kTyreConverged = 1e-4f;

btVector3 Arm(const btRigidBody& b, Vector3 point) { return ToBullet(point) - b.getCenterOfMassPosition(); }

Vector3 PointVelocity(const btRigidBody& b, Vector3 point) {
  return FromBullet(b.getVelocityInLocalPoint(Arm(b, point)));
}

// The suspension ray skips the wheel's own body before Bullet tests the ray against its shapes:
// the ray starts inside the chassis, and that test would cost as much as the rest of the cast.
class GroundRay : public RayHitCollector {
 public:
  GroundRay(const HitAcceptor& acceptor, const btCollisionObject* own) : RayHitCollector(acceptor, true), own_(own) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != own_ && RayHitCollector::needsCollision(proxy);
  }

 private:
  const btCollisionObject* own_;
};

}  // namespace

// Lives for one substep's solve only, so its plain pointers cannot outlive what they point at.
struct WheelCollider::Contact {
  WheelCollider* wheel = nullptr;
  Rigidbody* ground = nullptr;  // the dynamic body underneath; null for static ground
  Vector3 up;                   // suspension axis
  Vector3 contact;              // foot of the wheel on the ground, below its centre
  Vector3 app;                  // where suspension and tyre forces act
  Vector3 normal, forward, side;
  Vector3 gravityStep;  // what gravity adds to the body this substep, unless the ground falls too
  Vector3 drift;        // how fast to walk a held tyre back to its footprint
  float r = 0.f, travel = 0.f, bottomOut = 0.f;
  // Tyre solve: inverse masses along the two directions, grip limits and the brake's capacity
  // (impulses), the spin before the tyre acts, and what has been applied so far.
  float inertia = 1.f, kLong = 0.f, kLat = 0.f, limitLong = 0.f, limitLat = 0.f, brake = 0.f;
  float spinBefore = 0.f;
  float along = 0.f, across = 0.f;

  Vector3 Relative(const btRigidBody& b) const {
    Vector3 v = PointVelocity(b, app) + gravityStep + drift;
    if (ground) v -= PointVelocity(*ground->bulletBody(), app);
    return v;
  }
  // Spin once `tyre` forward impulse has acted: the brake takes up what it can.
  float SpinAfter(float tyre) const {
    const float free = inertia * spinBefore - tyre * r;
    const float held = std::clamp(free, -brake, brake);
    return (free - held) / inertia;
  }
};

WheelCollider::WheelCollider(const WheelCollider& other)
    : ComponentOf<WheelCollider>(other),
      radius(other.radius),
      mass(other.mass),
      wheelDampingRate(other.wheelDampingRate),
      suspensionDistance(other.suspensionDistance),
      forceAppPointDistance(other.forceAppPointDistance),
      center(other.center),
      suspensionSpring(other.suspensionSpring),
      forwardFriction(other.forwardFriction),
      sidewaysFriction(other.sidewaysFriction),
      motorTorque(other.motorTorque),
      brakeTorque(other.brakeTorque),
      steerAngle(other.steerAngle) {}

void WheelCollider::Awake() {
  extension_ = std::max(suspensionDistance, 0.f);
  PhysicsWorld::Of(world()).AddSubstepListener(*this);
}

void WheelCollider::OnEnable() {
  // Found again: the object may have moved under another body.
  body_ = nullptr;
  group_.clear();
}

void WheelCollider::OnDestroy() {
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->RemoveSubstepListener(*this);
}

Rigidbody* WheelCollider::attachedRigidbody() const { return body_.get(); }

float WheelCollider::rpm() const { return omega_ * kRadPerSecToRPM; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

float WheelCollider::compression() const {
  const float travel = std::max(suspensionDistance, 0.f);
  return travel > 0.f ? 1.f - std::clamp(extension_ / travel, 0.f, 1.f) : 0.f;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  position = t.TransformPoint(center) - t.up() * std::min(extension_, std::max(suspensionDistance, 0.f));
  rotation = t.rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
             Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

Rigidbody* WheelCollider::FindBody() {
  if (!body_) body_ = GetComponentInParent<Rigidbody>();
  Rigidbody* body = body_.get();
  if (body && body->instanceId() != filterFor_) {
    filter_ = QueryFilter::IgnoringBody(*body);
    filterFor_ = body->instanceId();
  }
  return body;
}

const std::vector<Ref<WheelCollider>>& WheelCollider::Group(Rigidbody& body) {
  const float now = world().time().fixedTime();
  if (group_.empty() || groupAt_ != now) {
    group_.clear();
    group_.emplace_back(this);
    // Every active wheel under the body whose nearest body it is (not a trailer's underneath).
    auto gather = [&](auto& self, const Transform& t) -> void {
      if (!t.gameObject().activeInHierarchy()) return;
      if (WheelCollider* w = t.gameObject().GetComponent<WheelCollider>(); w && w != this && w->FindBody() == &body)
        group_.emplace_back(w);
      for (const Transform* child : t.children()) self(self, *child);
    };
    gather(gather, body.transform());
    groupAt_ = now;
  }
  return group_;
}

float WheelCollider::Inertia() const {
  const float r = std::max(radius, kMinRadius);
  return std::max(0.5f * mass * r * r, 1e-4f);
}

void WheelCollider::NotifyGround() {
  const Component* owner = groundListenerOwner_.get();
  if (owner && groundListener_ && owner->isActiveAndEnabled()) groundListener_->OnWheelGround(*this);
}

void WheelCollider::OnPhysicsSubstep(float dt) {
  ++substeps_;
  if (dt <= 0.f || solvedAt_ == substeps_) return;  // done by the wheel that led this body
  Rigidbody* body = FindBody();
  if (!body || !body->simulated()) {
    grounded_ = false;
    extension_ = std::max(suspensionDistance, 0.f);
    hit_ = WheelHit{};
    SpinFree(dt);
    return;
  }
  // This wheel leads: it solves every active wheel on the body, which then skip this substep.
  // Kept between substeps so the solve allocates nothing once it has room; a solve never runs
  // inside another on the same thread.
  static thread_local std::vector<Contact> contacts;
  contacts.clear();
  for (const Ref<WheelCollider>& ref : Group(*body)) {
    WheelCollider* w = ref.get();
    if (!w || !w->isActiveAndEnabled()) continue;
    if (w != this) w->solvedAt_ = w->substeps_ + 1;
    Contact c;
    if (w->Touch(*body, dt, c)) contacts.push_back(c);
  }
  if (!contacts.empty()) SolveTyres(*body, contacts, dt);
  contacts.clear();  // nothing of this solve stays pointed at
}

bool WheelCollider::Cast(Rigidbody& body, Vector3 from, Vector3 down, float length, RaycastHit& hit) {
  PhysicsWorld* physics = PhysicsWorld::Find(world());
  if (!physics) return false;
  HitAcceptor acceptor(physics->lookup(), filter_);
  GroundRay ray(acceptor, body.bulletBody());
  physics->dynamics().rayTest(ToBullet(from), ToBullet(from + down * length), ray);
  if (ray.hits().empty()) return false;
  const RayHitCollector::Hit& h = ray.hits().front();
  hit.distance = h.fraction * length;
  hit.point = from + down * hit.distance;
  hit.normal = h.normal;
  hit.collider = h.collider;
  if (Collider* c = h.collider.get()) {
    hit.rigidbody = c->attachedRigidbody();
    hit.material = c->sharedMaterial();
  }
  return true;
}

bool WheelCollider::Touch(Rigidbody& body, float dt, Contact& c) {
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  c.wheel = this;
  c.r = std::max(radius, kMinRadius);
  c.travel = std::max(suspensionDistance, 0.f);
  c.up = rotation * Vector3::up();
  // The centre at full compression.
  const Vector3 top = center == Vector3::zero() ? t.position() : t.TransformPoint(center);

  RaycastHit ray;
  // From one radius above the compressed centre, so ground that pushed the wheel past its stop
  // is still found.
  grounded_ = Cast(body, top + c.up * c.r, -c.up, 2.f * c.r + c.travel, ray);
  if (!grounded_) {
    extension_ = c.travel;
    hit_ = WheelHit{};
    NotifyGround();
    SpinFree(dt);
    return false;
  }
  const float reach = ray.distance - 2.f * c.r;  // centre below the compressed position
  c.bottomOut = std::max(0.f, -reach);
  extension_ = std::clamp(reach, 0.f, c.travel);
  c.normal = ray.normal;
  c.contact = top - c.up * (extension_ + c.r);
  c.app = c.contact + c.up * forceAppPointDistance;
  if (Rigidbody* g = ray.rigidbody.get(); g && !g->isKinematic() && g->simulated() && g != &body) c.ground = g;

  hit_.collider = ray.collider;
  hit_.point = ray.point;
  hit_.normal = ray.normal;
  hit_.material = ray.material;
  NotifyGround();

  if (body.isKinematic()) {
    // A frozen body is carried by nothing: the wheel only turns under its own torques.
    hit_.force = hit_.forwardSlip = hit_.sidewaysSlip = 0.f;
    SpinFree(dt);
    return false;
  }
  const float load = Suspend(body, c, dt);

  const Vector3 heading = Quaternion::AngleAxis(steerAngle, c.up) * (rotation * Vector3::forward());
  c.forward = (heading - c.normal * Vector3::Dot(heading, c.normal)).normalized();
  if (c.forward.sqrMagnitude() == 0.f) c.forward = heading;
  c.side = Vector3::Cross(c.normal, c.forward).normalized();
  // Gravity acts after the listeners within the substep; a tyre that holds must hold against it
  // too, or a braked truck creeps down a slope by g x dt every substep.
  if (!c.ground) c.gravityStep = FromBullet(body.bulletBody()->getGravity()) * dt;
  c.kLong = InverseMassAt(&body, c.app, c.forward) + InverseMassAt(c.ground, c.app, c.forward);
  c.kLat = InverseMassAt(&body, c.app, c.side) + InverseMassAt(c.ground, c.app, c.side);
  c.inertia = Inertia();
  c.limitLong = forwardFriction.Limit(forwardSlip_) * load * dt;
  c.limitLat = sidewaysFriction.Limit(sidewaysSlip_) * load * dt;
  c.brake = std::max(brakeTorque, 0.f) * dt;
  if (anchored_ && (c.ground || (c.contact - anchor_).sqrMagnitude() > kAnchorSlack * kAnchorSlack)) anchored_ = false;
  if (anchored_) c.drift = (c.contact - anchor_) / kAnchorTime;
  // The wheel's own spin this substep: motor, then damping.
  c.spinBefore = (omega_ + motorTorque * dt / c.inertia) / (1.f + std::max(wheelDampingRate, 0.f) * dt / c.inertia);
  hit_.force = load;
  return true;
}

float WheelCollider::Suspend(Rigidbody& body, const Contact& c, float dt) {
  btRigidBody& b = *body.bulletBody();
  Vector3 relative = PointVelocity(b, c.contact);
  if (c.ground) relative -= PointVelocity(*c.ground->bulletBody(), c.contact);
  const float compressing = -Vector3::Dot(relative, c.up);  // m/s
  const float compression = c.travel - extension_;
  const float relaxedAt = (1.f - std::clamp(suspensionSpring.targetPosition, 0.f, 1.f)) * c.travel;
  const float force = std::max(0.f, suspensionSpring.spring * (compression - relaxedAt) +
                                        suspensionSpring.damper * compressing);
  float impulse = force * dt;

  // The ground takes the load along its normal: along the strut, a body pitched on its springs
  // would push itself along level ground.
  const Vector3 n = c.normal;
  if (extension_ <= 0.f) {
    // On the bump stop: whatever still moves the body into the ground after the spring and
    // this substep's gravity is stopped outright, and an overlap is eased back out.
    const float k = InverseMassAt(&body, c.app, n) + InverseMassAt(c.ground, c.app, n);
    if (k > 0.f) {
      const Vector3 gravity = FromBullet(b.getGravity());
      const float after = Vector3::Dot(relative, n) + impulse * k + Vector3::Dot(gravity, n) * dt;
      const float wanted = c.bottomOut * kStopBias / dt;
      if (after < wanted) impulse += (wanted - after) / k;
    }
  }
  b.applyImpulse(ToBullet(n * impulse), Arm(b, c.app));
  b.activate(true);
  if (c.ground) c.ground->AddForceAtPosition(n * -impulse, c.app, ForceMode::Impulse);
  return impulse / dt;
}

void WheelCollider::SolveTyres(Rigidbody& body, std::vector<Contact>& contacts, float dt) {
  btRigidBody& b = *body.bulletBody();
  // The body's motion is worked on in place and written back once: every pass reads and
  // changes it for each tyre in turn.
  Vector3 v = FromBullet(b.getLinearVelocity());
  Vector3 w = FromBullet(b.getAngularVelocity());
  const float inverseMass = b.getInvMass();
  const btMatrix3x3& inverseInertia = b.getInvInertiaTensorWorld();
  const Vector3 com = FromBullet(b.getCenterOfMassPosition());
  // Per tyre, what stays fixed through the passes: how the body's spin shows at the patch
  // (arm x direction), the spin an impulse along each direction gives, and the solve's divisions.
  struct Lever {
    Vector3 forward, side;
    Vector3 turnFwd, turnSide;
    float invKLong = 0.f, invKLat = 0.f, rolling = 0.f, invLimitLong = 0.f, invLimitLat = 0.f;
    float momentum = 0.f;  // the wheel's angular momentum before the tyre acts
  };
  static thread_local std::vector<Lever> levers;
  levers.clear();
  levers.reserve(contacts.size());
  for (const Contact& c : contacts) {
    const Vector3 arm = c.app - com;
    Lever l;
    l.forward = Vector3::Cross(arm, c.forward);
    l.side = Vector3::Cross(arm, c.side);
    l.turnFwd = FromBullet(inverseInertia * ToBullet(l.forward));
    l.turnSide = FromBullet(inverseInertia * ToBullet(l.side));
    const float rr = c.r * c.r / c.inertia;
    l.invKLong = c.kLong > 0.f ? 1.f / c.kLong : 0.f;
    l.invKLat = c.kLat > 0.f ? 1.f / c.kLat : 0.f;
    l.rolling = 1.f / (c.kLong + rr);
    l.invLimitLong = c.limitLong > 0.f ? 1.f / c.limitLong : 0.f;
    l.invLimitLat = c.limitLat > 0.f ? 1.f / c.limitLat : 0.f;
    l.momentum = c.inertia * c.spinBefore;
    levers.push_back(l);
  }

  // Sequential impulses: each pass corrects every tyre against the body's current motion; the
  // totals stay within grip, so the passes converge on forces the tyres can really give.
  for (int pass = 0; pass < kTyreIterations; ++pass) {
    float largest = 0.f;
    for (size_t i = 0; i < contacts.size(); ++i) {
      Contact& c = contacts[i];
      const Lever& l = levers[i];
      Vector3 offset = c.gravityStep + c.drift;
      if (c.ground) offset -= PointVelocity(*c.ground->bulletBody(), c.app);
      const float vLong = Vector3::Dot(v, c.forward) + Vector3::Dot(w, l.forward) + Vector3::Dot(offset, c.forward);
      const float vLat = Vector3::Dot(v, c.side) + Vector3::Dot(w, l.side) + Vector3::Dot(offset, c.side);

      // Forward: the total impulse at which tyre surface and ground move together, with the
      // brake holding the wheel still while it can.
      float along = c.along;
      if (c.kLong > 0.f) {
        const float held = c.along - vLong * l.invKLong;  // the wheel stays locked
        const float freeAtHeld = l.momentum - held * c.r;
        if (std::fabs(freeAtHeld) <= c.brake) {
          along = held;
        } else {
          // The wheel turns, with the brake slipping at full torque against it: the impulse that
          // leaves tyre surface and ground at one speed.
          const float spinning = (l.momentum - std::copysign(c.brake, freeAtHeld)) * c.r / c.inertia;
          along = (spinning - vLong + c.along * c.kLong) * l.rolling;
        }
      }
      float across = c.across - vLat * l.invKLat;
      along = std::clamp(along, -c.limitLong, c.limitLong);
      across = std::clamp(across, -c.limitLat, c.limitLat);
      // One tyre, one patch of grip: forward and sideways share it.
      const float used = Square(along * l.invLimitLong) + Square(across * l.invLimitLat);
      if (used > 1.f) {
        const float scale = 1.f / std::sqrt(used);
        along *= scale;
        across *= scale;
      }
      const float dAlong = along - c.along, dAcross = across - c.across;
      largest = std::max({largest, std::fabs(dAlong) * c.kLong, std::fabs(dAcross) * c.kLat});
      c.along = along;
      c.across = across;
      const Vector3 impulse = c.forward * dAlong + c.side * dAcross;
      v += impulse * inverseMass;
      w += l.turnFwd * dAlong + l.turnSide * dAcross;
      if (c.ground) c.ground->AddForceAtPosition(-impulse, c.app, ForceMode::Impulse);
    }
    if (largest < kTyreConverged) break;
  }
  b.setLinearVelocity(ToBullet(v));
  b.setAngularVelocity(ToBullet(w));
  b.activate(true);

  for (const Contact& c : contacts) {
    WheelCollider& wheel = *c.wheel;
    wheel.omega_ = c.SpinAfter(c.along);
    wheel.spinAngle_ = mathf::WrapDegrees(wheel.spinAngle_ + wheel.omega_ * dt * kRad2Deg);
    // What slip is left, for the report and for the next substep's grip.
    const Vector3 rel = c.Relative(b) - c.drift;
    const float vLong = Vector3::Dot(rel, c.forward);
    const float vLat = Vector3::Dot(rel, c.side);
    const float surface = wheel.omega_ * c.r;
    wheel.forwardSlip_ = (surface - vLong) / std::max({std::fabs(vLong), std::fabs(surface), kSlipSpeedFloor});
    wheel.sidewaysSlip_ = std::atan2(vLat, std::max(std::fabs(vLong), kSlipSpeedFloor));
    const bool held = wheel.omega_ == 0.f && c.brake > 0.f && !c.ground &&
                      std::fabs(wheel.forwardSlip_) <= wheel.forwardFriction.extremumSlip &&
                      std::fabs(wheel.sidewaysSlip_) <= wheel.sidewaysFriction.extremumSlip;
    if (held && !wheel.anchored_) wheel.anchor_ = c.contact;
    wheel.anchored_ = held;
    wheel.hit_.forwardDir = c.forward;
    wheel.hit_.sidewaysDir = c.side;
    wheel.hit_.forwardSlip = wheel.forwardSlip_;
    wheel.hit_.sidewaysSlip = wheel.sidewaysSlip_;
  }
}

void WheelCollider::SpinFree(float dt) {
  const float inertia = Inertia();
  float spin = omega_ + motorTorque * dt / inertia;
  const float brake = std::max(brakeTorque, 0.f) * dt / inertia;
  spin = std::fabs(spin) <= brake ? 0.f : spin - std::copysign(brake, spin);
  spin /= 1.f + std::max(wheelDampingRate, 0.f) * dt / inertia;
  omega_ = spin;
  spinAngle_ = mathf::WrapDegrees(spinAngle_ + omega_ * dt * kRad2Deg);
  forwardSlip_ = 0.f;
  sidewaysSlip_ = 0.f;
  anchored_ = false;
}

}  // namespace bw
