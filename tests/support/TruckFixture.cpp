/*
 * Lays out a ground and a truck standing on it, tilted together for slopes, then steps the world
 * and reads speeds, distance and forces from the bodies. The constructor keeps the start point and
 * uphill direction that Travelled measures against. It also runs one step before returning, so
 * what a test sets on the car acts from the second step on.
 */
#include "tests/support/TruckFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace bw::test {

using vehicle::ZVC_TruckBuilder;

TruckFixture::TruckFixture(TruckOptions options) {
  PhysicsWorld& physics = PhysicsWorld::Of(*w);
  physics.SetSubsteps(options.substeps);
  // Nose up: a negative pitch lifts the forward axis.
  const Quaternion tilt = Quaternion::Euler(-options.slopeDegrees, 0.f, 0.f);

  GameObject& g = w->CreateGameObject("Ground");
  g.transform().SetRotation(tilt);
  // Two triangles, not a box: rays against a convex shape this large come back centimetres off.
  auto& plane = g.AddComponent<MeshCollider>();
  const float e = 1000.f;
  // Both index triples wind the same way, so (b - a) x (c - a) points up for each triangle; keep
  // that order when changing the corners.
  plane.SetMesh({{-e, 0.f, -e}, {-e, 0.f, e}, {e, 0.f, e}, {e, 0.f, -e}}, {0, 1, 2, 0, 2, 3});
  if (!options.groundMaterial.empty()) plane.SetSharedMaterial(physics.materials().Get(options.groundMaterial));
  ground = &g;

  uphill_ = tilt * Vector3::forward();
  start_ = tilt * Vector3::up() * ZVC_TruckBuilder::kRideHeight;
  car_ = options.build ? &options.build(*w, start_, tilt) : &ZVC_TruckBuilder::BuildTruck(*w, start_, tilt);
  if (options.trailer) trailer_ = &ZVC_TruckBuilder::BuildTrailer(*car_);
  w.Step(1, kStep);  // Awake and Start; the first physics step
}

void TruckFixture::Step(int steps) { w.Step(steps, kStep); }

// Adding a half before the cast rounds to the nearest step, so a quotient just under a whole
// number loses none; 0.035 s gives 1.75 and so two steps.
void TruckFixture::RunFor(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

Rigidbody& TruckFixture::body() const { return *car_->rigid(); }

std::vector<WheelCollider*> TruckFixture::allWheelColliders() const {
  std::vector<WheelCollider*> out;
  for (auto* wheel : wheels()) out.push_back(wheel->wheelCollider.get());
  if (trailer_)
    for (const auto& wc : trailer_->wheels) out.push_back(wc.get());
  return out;
}

float TruckFixture::ForwardSpeed() const { return Vector3::Dot(body().velocity(), car_->transform().forward()); }

float TruckFixture::GroundSpeed() const {
  const Transform& t = car_->transform();
  const Vector3 com = body().worldCenterOfMass();
  // Height of the centre of mass above the ground along the truck's up axis, with the origin taken
  // at ride height whatever the springs do.
  const float height = Vector3::Dot(com - t.position(), t.up()) + vehicle::ZVC_TruckBuilder::kRideHeight;
  return Vector3::Dot(body().GetPointVelocity(com - t.up() * height), t.forward());
}

float TruckFixture::Travelled() const { return Vector3::Dot(car_->transform().position() - start_, uphill_); }

float TruckFixture::TotalSuspensionForce() const {
  float sum = 0.f;
  for (WheelCollider* wc : allWheelColliders()) {
    WheelHit hit;
    // Wheels in the air have no hit and add nothing.
    if (wc->GetGroundHit(hit)) sum += hit.force;
  }
  return sum;
}

float TruckFixture::Weight() const {
  float mass = body().mass();
  if (trailer_) mass += trailer_->rigid()->mass();
  return mass * 9.81f;
}

}  // namespace bw::test
