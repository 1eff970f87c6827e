#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace bw {
class AudioClip;
}  // namespace bw

namespace bw::vehicle {

class ZVC_CarController;

// One wheel of a ZVC_CarController, over the WheelCollider on the same object (added when
// missing). Every frame it steers, takes its share of the drive torque (with traction control)
// and the brakes (with the anti-lock check), plays its skid sound and poses the wheel model; every physics step it sets
// the tyre's grip from the ground material under it, and again on any substep that finds new
// ground. A subclass changes the behaviour at the hook points.
class ZVC_Wheel : public ComponentOf<ZVC_Wheel>, public WheelGroundListener {
 public:
  Ref<WheelCollider> wheelCollider;
  Ref<ZVC_CarController> carController;  // found in the parents when not set
  Ref<Transform> wheelModel;             // the visible tyre, posed every frame
  float camber = 0.f;                    // degrees the model leans about its rolling axis
  bool canSteer = false;                 // steers like the front axle from any position

  // The ground under the wheel, from the ground-material table.
  std::string groundMaterial;  // physic material name; empty for the default ground
  std::shared_ptr<AudioClip> groundSound;
  Ref<GameObject> groundParticles;
  // The wheel's own sound source: the skid and ground sounds.
  Ref<AudioSource> skidAudio;
  bool ABSAct = false;  // the anti-lock released the brake this frame
  bool TCSAct = false;  // traction control held the drive torque back this frame

  float radius() const;
  float rpm() const;
  float forwardStiffness() const;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnWheelGround(WheelCollider& wheel) override;

 protected:
  // ---- Hook points ----
  // First thing in every frame's update.
  virtual void OnFrameStart() {}
  // Start of the friction update, every physics step; dt is the step.
  virtual void OnBeforeFrictionUpdate(float /*dt*/) {}
  // The torque step's drive torque for this wheel (its share, signed).
  virtual void ApplyMotorTorque(float torque);
  // The brake torque after the anti-lock check.
  virtual void ApplyBrakeTorque(float torque);
  // The stock skid sound: the ground's clip, louder with slip.
  virtual void SkidSound(float dt);

 private:
  // The grip, damping, sound and particles of the ground material under the wheel.
  void TakeGround(const WheelHit& hit);
  void Steer();
  void TorqueStep();
  void PoseModel();

  std::shared_ptr<PhysicMaterial> groundFor_;  // the material the grip was last set for
  bool groundSet_ = false;
};

}  // namespace bw::vehicle
