/*
 * Drives one wheel collider from the car's state. Each frame steers it, limits and applies drive
 * and brake torque, then updates the skid sound and the visible model. Physics steps instead copy
 * grip, damping, sound and particles from the ground-material table, so the frame side works with
 * whatever ground was taken last. A wheel that leaves the ground keeps those last values.
 */
#include "vehicle/ZVC_Wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_GroundMaterials.h"

namespace bw::vehicle {

namespace {
// Slip (forward or sideways, whichever is larger) from which a tyre is heard skidding.
constexpr float kSkidSlip = 0.25f;
}  // namespace

float ZVC_Wheel::radius() const { return wheelCollider ? wheelCollider->radius : 0.f; }
float ZVC_Wheel::rpm() const { return wheelCollider ? wheelCollider->rpm() : 0.f; }
float ZVC_Wheel::forwardStiffness() const { return wheelCollider ? wheelCollider->forwardFriction.stiffness : 0.f; }

void ZVC_Wheel::Awake() {
  if (!wheelCollider) wheelCollider = GetComponent<WheelCollider>();
  if (!wheelCollider) wheelCollider = &gameObject().AddComponent<WheelCollider>();
  wheelCollider->SetGroundListener(this);
  if (!carController) carController = GetComponentInParent<ZVC_CarController>();
  if (!skidAudio) skidAudio = GetComponent<AudioSource>();
  if (!skidAudio) {
    auto& source = gameObject().AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.SetLoop(true);
    skidAudio = &source;
  }
  ZVC_GroundMaterials::Instance(world());
}

void ZVC_Wheel::Update() {
  OnFrameStart();
  if (!wheelCollider) return;
  Steer();
  TorqueStep();
  SkidSound(world().time().deltaTime());
  PoseModel();
}

// The hook runs before the ground is taken, so while grounded any stiffness or damping it sets on
// the collider is overwritten by the table's.
void ZVC_Wheel::FixedUpdate() {
  OnBeforeFrictionUpdate(world().time().fixedDeltaTime());
  if (!wheelCollider) return;
  if (wheelCollider->isGrounded()) TakeGround(wheelCollider->groundHit());
}

// The separate flag is needed because a null material is a valid ground: comparing pointers alone
// would take the first null one as already set.
void ZVC_Wheel::OnWheelGround(WheelCollider& wheel) {
  // Between physics steps the grip changes only where the ground under the wheel does.
  if (wheel.isGrounded() && !(groundSet_ && wheel.groundHit().material == groundFor_)) TakeGround(wheel.groundHit());
}

void ZVC_Wheel::TakeGround(const WheelHit& hit) {
  const std::string_view name = hit.material ? std::string_view(hit.material->name) : std::string_view();
  const ZVC_GroundMaterial& material = ZVC_GroundMaterials::Instance(world()).Find(name);
  groundFor_ = hit.material;
  groundSet_ = true;
  WheelCollider& w = *wheelCollider;
  w.forwardFriction.stiffness = material.forwardStiffness;
  w.sidewaysFriction.stiffness = material.sidewaysStiffness;
  w.wheelDampingRate = material.damp;
  groundMaterial = material.physicMaterial;
  groundSound = material.groundSound;
  groundParticles = material.groundParticles;
}

void ZVC_Wheel::Steer() {
  const ZVC_CarController* car = carController.get();
  // A wheel the car does not steer keeps the angle its collider already has.
  if (car && car->Steers(*this)) wheelCollider->steerAngle = car->currentSteerAngle;
}

void ZVC_Wheel::TorqueStep() {
  const ZVC_CarController* car = carController.get();
  if (!car) return;
  const WheelHit& hit = wheelCollider->groundHit();
  const bool grounded = wheelCollider->isGrounded();
  float drive = car->DriveTorqueFor(*this);
  // What the tyre can put down under its present load; once it slides, less than it can hold,
  // so a spinning wheel slows until it grips again.
  TCSAct = false;
  if (car->TCS && grounded) {
    // The cap is torque, force times radius: with a limit of 1, a 4000 N load and a 0.35 m radius
    // it is 0.9 * 4000 * 0.35 = 1260, so a drive of -2000 becomes -1260 and reverse stays reverse.
    const float most = 0.9f * wheelCollider->forwardFriction.Limit(hit.forwardSlip) * hit.force * radius();
    TCSAct = std::fabs(drive) > most;
    if (TCSAct) drive = std::copysign(most, drive);
  }
  ApplyMotorTorque(drive);
  float brake = car->brakeInput * car->brakeTorque;
  // On the rear the handbrake adds to the pedal: 3000 and 2000 give 5000.
  if (car->IsRear(*this)) brake += car->handbrakeInput * car->handbrakeTorque;
  // Anti-lock: a wheel sliding under the brake is let go so it can steer again.
  ABSAct = car->ABS && brake > 0.f && grounded && std::fabs(hit.forwardSlip) >= car->ABSThreshold;
  // Decided afresh each frame, so the brake returns once slip drops below the threshold.
  if (ABSAct) brake = 0.f;
  ApplyBrakeTorque(brake);
}

void ZVC_Wheel::ApplyMotorTorque(float torque) { wheelCollider->motorTorque = torque; }

void ZVC_Wheel::ApplyBrakeTorque(float torque) { wheelCollider->brakeTorque = std::max(torque, 0.f); }

void ZVC_Wheel::SkidSound(float dt) {
  AudioSource* source = skidAudio.get();
  if (!source) return;
  const WheelHit& hit = wheelCollider->groundHit();
  const float slip = wheelCollider->isGrounded() ? std::max(std::fabs(hit.forwardSlip), std::fabs(hit.sidewaysSlip)) : 0.f;
  if (slip >= kSkidSlip && groundSound) {
    if (source->clip() != groundSound) source->SetClip(groundSound);
    source->SetVolume(std::clamp(slip, 0.f, 1.f));
    if (!source->isPlaying()) source->Play();
    return;
  }
  // Fades by a share of what is left: at dt 0.02 a volume of 1 drops to 0.9, then 0.81. The min
  // stops a frame longer than 0.2 s from overshooting below zero.
  source->SetVolume(source->volume() + (0.f - source->volume()) * std::min(1.f, 5.f * dt));
  // The fade only approaches zero, so a cut-off is needed to end playback.
  if (source->volume() <= 0.05f && source->isPlaying()) source->Stop();
}

void ZVC_Wheel::PoseModel() {
  Transform* model = wheelModel.get();
  if (!model) return;
  Vector3 position;
  Quaternion rotation;
  wheelCollider->GetWorldPose(position, rotation);
  if (camber != 0.f) {
    // Lean about the rolling direction, under the spin: split the pose at the steered frame.
    const Quaternion steered =
        wheelCollider->transform().rotation() * Quaternion::AngleAxis(wheelCollider->steerAngle, Vector3::up());
    // Since rotation equals steered times spin, putting the camber between them keeps the lean
    // fixed to the steered frame; applied after the spin, it would turn with the wheel and wobble.
    const Quaternion spin = Quaternion::Inverse(steered) * rotation;
    rotation = steered * Quaternion::AngleAxis(camber, Vector3::forward()) * spin;
  }
  model->SetPositionAndRotation(position, rotation);
}

}  // namespace bw::vehicle
