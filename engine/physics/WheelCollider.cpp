#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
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

btVector3 Arm(const btRigidBody& b, Vector3 point) { return ToBullet(point) - b.getCenterOfMassPosition(); }

Vector3 PointVelocity(const btRigidBody& b, Vector3 point) {
  return FromBullet(b.getVelocityInLocalPoint(Arm(b, point)));
}

}  // namespace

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
    for (WheelCollider* w : body.gameObject().GetComponentsInChildren<WheelCollider>())
      if (w != this && w->FindBody() == &body) group_.emplace_back(w);
    groupAt_ = now;
  }
  return group_;
}

float WheelCollider::Inertia() const {
  const float r = std::max(radius, kMinRadius);
  return std::max(0.5f * mass * r * r, 1e-4f);
}

void WheelCollider::NotifyGround() {
  Component* c = groundListener_.get();
  if (!c || !c->isActiveAndEnabled()) return;
  if (auto* listener = dynamic_cast<WheelGroundListener*>(c)) listener->OnWheelGround(*this);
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
  std::vector<Contact> contacts;
  for (const Ref<WheelCollider>& ref : Group(*body)) {
    WheelCollider* w = ref.get();
    if (!w || !w->isActiveAndEnabled()) continue;
    if (w != this) w->solvedAt_ = w->substeps_ + 1;
    Contact c;
    if (w->Touch(*body, dt, c)) contacts.push_back(c);
  }
  if (!contacts.empty()) SolveTyres(*body, contacts, dt);
}

bool WheelCollider::Touch(Rigidbody& body, float dt, Contact& c) {
  const Transform& t = transform();
  c.wheel = this;
  c.r = std::max(radius, kMinRadius);
  c.travel = std::max(suspensionDistance, 0.f);
  c.up = t.up();
  const Vector3 top = t.TransformPoint(center);  // the centre at full compression

  RaycastHit ray;
  // From one radius above the compressed centre, so ground that pushed the wheel past its stop
  // is still found.
  grounded_ = Physics::Raycast(world(), top + c.up * c.r, -c.up, 2.f * c.r + c.travel, ray, filter_);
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
    SpinFree(dt);
    return false;
  }
  const float load = Suspend(body, c, dt);

  const Vector3 heading = Quaternion::AngleAxis(steerAngle, c.up) * t.forward();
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
  // Sequential impulses: each pass corrects every tyre against the body's current motion; the
  // totals stay within grip, so the passes converge on forces the tyres can really give.
  for (int pass = 0; pass < kTyreIterations; ++pass) {
    for (Contact& c : contacts) {
      const Vector3 v = c.Relative(b);
      const float vLong = Vector3::Dot(v, c.forward);
      const float vLat = Vector3::Dot(v, c.side);

      // Forward: the total impulse at which tyre surface and ground move together, with the
      // brake holding the wheel still while it can.
      const float rr = c.r * c.r / c.inertia;
      float along = c.along;
      if (c.kLong > 0.f) {
        const float held = c.along - vLong / c.kLong;  // the wheel stays locked
        const float freeAtHeld = c.inertia * c.spinBefore - held * c.r;
        if (std::fabs(freeAtHeld) <= c.brake) {
          along = held;
        } else {
          // The wheel turns, with the brake slipping at full torque against it.
          const float brakeImpulse = std::copysign(c.brake, freeAtHeld);
          const float slip = (c.inertia * c.spinBefore - brakeImpulse) / c.inertia * c.r - vLong;
          along = c.along + (slip - c.along * rr) / (c.kLong + rr);
        }
      }
      float across = c.kLat > 0.f ? c.across - vLat / c.kLat : 0.f;
      along = std::clamp(along, -c.limitLong, c.limitLong);
      across = std::clamp(across, -c.limitLat, c.limitLat);
      // One tyre, one patch of grip: forward and sideways share it.
      if (c.limitLong > 0.f && c.limitLat > 0.f) {
        const float used = Square(along / c.limitLong) + Square(across / c.limitLat);
        if (used > 1.f) {
          const float scale = 1.f / std::sqrt(used);
          along *= scale;
          across *= scale;
        }
      }
      const Vector3 impulse = c.forward * (along - c.along) + c.side * (across - c.across);
      c.along = along;
      c.across = across;
      b.applyImpulse(ToBullet(impulse), Arm(b, c.app));
      if (c.ground) c.ground->AddForceAtPosition(-impulse, c.app, ForceMode::Impulse);
    }
  }
  b.activate(true);

  for (const Contact& c : contacts) {
    WheelCollider& w = *c.wheel;
    w.omega_ = c.SpinAfter(c.along);
    w.spinAngle_ = mathf::WrapDegrees(w.spinAngle_ + w.omega_ * dt * kRad2Deg);
    // What slip is left, for the report and for the next substep's grip.
    const Vector3 v = c.Relative(b) - c.drift;
    const float vLong = Vector3::Dot(v, c.forward);
    const float vLat = Vector3::Dot(v, c.side);
    const float surface = w.omega_ * c.r;
    w.forwardSlip_ = (surface - vLong) / std::max({std::fabs(vLong), std::fabs(surface), kSlipSpeedFloor});
    w.sidewaysSlip_ = std::atan2(vLat, std::max(std::fabs(vLong), kSlipSpeedFloor));
    const bool held = w.omega_ == 0.f && c.brake > 0.f && !c.ground &&
                      std::fabs(w.forwardSlip_) <= w.forwardFriction.extremumSlip &&
                      std::fabs(w.sidewaysSlip_) <= w.sidewaysFriction.extremumSlip;
    if (held && !w.anchored_) w.anchor_ = c.contact;
    w.anchored_ = held;
    w.hit_.forwardDir = c.forward;
    w.hit_.sidewaysDir = c.side;
    w.hit_.forwardSlip = w.forwardSlip_;
    w.hit_.sidewaysSlip = w.sidewaysSlip_;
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
