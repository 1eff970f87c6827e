#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/ZVC_DriverInput.h"
#include "vehicle/ZVC_Gearbox.h"
#include "vehicle/ZVC_TorqueCurve.h"

namespace bw {
class AudioClip;
class Transform;
}  // namespace bw

namespace bw::vehicle {

class ZVC_Wheel;

// Which axles the engine drives.
enum class ZVC_WheelType { FWD, RWD, AWD };

// The vehicle on its root object (with the Rigidbody): engine, clutch, gearbox, brakes, steering
// and anti-roll bars over its ZVC_Wheel components. Every physics step it turns the driven
// wheels' speed into engine speed, the throttle into drive torque through the engaged gear, and
// lets the automatic gearbox shift; every frame it reads the driver's controls. The fields below
// are kept up to date for whoever reads them. A subclass changes the behaviour at the hook points.
class ZVC_CarController : public ComponentOf<ZVC_CarController> {
 public:
  // ---- Wheels ----
  Ref<ZVC_Wheel> FrontLeftWheelCollider, FrontRightWheelCollider;
  Ref<ZVC_Wheel> RearLeftWheelCollider, RearRightWheelCollider;
  std::vector<Ref<ZVC_Wheel>> ExtraRearWheelsCollider;
  bool applyEngineTorqueToExtraRearWheelColliders = false;
  ZVC_WheelType _wheelTypeChoise = ZVC_WheelType::RWD;
  // The body's centre of mass is moved here at start.
  Ref<Transform> COM;

  // ---- Engine ----
  bool canControl = true;
  bool runEngineAtAwake = true;
  bool engineRunning = false;
  bool engineStarting = false;  // the start sequence is under way
  float fuelInput = 0.f;
  float engineTorque = 2000.f;  // N·m at the top of the torque curve
  float maxEngineRPM = 7000.f;
  float minEngineRPM = 1000.f;
  float engineRPM = 0.f;
  bool useRevLimiter = true;
  bool cutGas = false;      // the rev limiter is cutting the throttle
  float clutchInput = 1.f;  // 1 locked, towards 0 while slipping to pull away
  ZVC_TorqueCurve engineTorqueCurve;
  std::shared_ptr<AudioClip> engineStartClip;

  // ---- Gearbox ----
  int totalGears = 6;
  // Target speed of each forward gear in km/h; missing gears are spread evenly up to maxspeed.
  std::vector<float> gearSpeeds;
  int currentGear = 0;
  int direction = 1;  // 1 forward, -1 reverse
  bool changingGear = false;
  bool semiAutomaticGear = false;
  float gearShiftingDelay = 0.35f;

  // ---- Brakes, steering, stability ----
  float brakeTorque = 2000.f;      // N·m per wheel at full pedal
  float handbrakeTorque = 5000.f;  // N·m per rear wheel
  bool ABS = false;
  float ABSThreshold = 0.35f;  // forward slip at which the anti-lock lets a wheel go
  // Traction control: a driven wheel gets no more torque than its tyre can put down.
  bool TCS = false;
  float steerAngle = 40.f;     // degrees of full lock
  float highspeedsteerAngle = 15.f;
  float highspeedsteerAngleAtspeed = 100.f;  // km/h
  float antiRollFrontHorizontal = 1000.f;    // N per unit of compression difference
  float antiRollRearHorizontal = 1000.f;

  // ---- Damage and collisions ----
  bool useDamage = true;
  float minimumCollisionForce = 2.5f;  // m/s of impact speed

  // ---- State ----
  float speed = 0.f;  // km/h, |velocity| x 3.6
  float maxspeed = 220.f;
  float gasInput = 0.f;
  float brakeInput = 0.f;
  float steerInput = 0.f;
  float handbrakeInput = 0.f;
  float currentSteerAngle = 0.f;  // degrees, on the steering wheels now

  // 0 while fuelInput is at most 0.25, while a gear change is under way or while the rev limiter
  // cuts; otherwise the gas pedal clamped to 0..1.
  float EffectiveThrottle() const;
  // Total drive torque at the driven wheels (N·m), signed with `direction`.
  float driveTorque() const { return driveTorque_; }
  // This wheel's equal share of the drive torque, or 0 when it is not driven.
  float DriveTorqueFor(const ZVC_Wheel& wheel) const;
  bool IsDriven(const ZVC_Wheel& wheel) const;
  bool Steers(const ZVC_Wheel& wheel) const;
  bool IsRear(const ZVC_Wheel& wheel) const;
  std::vector<ZVC_Wheel*> AllWheels() const;
  // The box for the gear settings as they stand; made again only when they change.
  const ZVC_Gearbox& gearbox() const;
  // Engine revolutions per wheel revolution in the engaged gear.
  float GearRatio() const;
  Rigidbody* rigid() const { return rigid_.get(); }

  void KillEngine();
  // Starts the engine's start sequence; see StartEngineRoutine.
  void StartEngine();
  // Starts a gear change to `gear` (-1 reverse); ignored while one is under way.
  void ShiftTo(int gear);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(Collision& collision) override;

 protected:
  // ---- Hook points ----
  // The gear change: changingGear on, the shift sound, gearShiftingDelay of scaled time, then the
  // gear (-1: first gear driving backwards) and changingGear off.
  virtual Routine ChangingGear(int gear);
  // engineRunning off, the start sound, 1 s, engineRunning on and full fuel, 1 s.
  virtual Routine StartEngineRoutine();
  // The engine has just started running.
  virtual void OnEngineStarted() {}
  // First thing in every physics step's engine update; dt is the step.
  virtual void OnEngineUpdateStart(float /*dt*/) {}
  // First thing in every frame's update.
  virtual void OnFrameUpdateStart() {}
  // A hit with at least one contact and an impact speed of at least minimumCollisionForce: a
  // crash sound from the shared settings.
  virtual void OnCollisionFeedback(Collision& collision);

  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume);
  // One clip of the list, chosen uniformly with the world's random source; null for an empty list.
  std::shared_ptr<AudioClip> RandomClip(const std::vector<std::shared_ptr<AudioClip>>& clips);

 private:
  void UpdateSpeed();
  void UpdateEngine(float dt);
  void AutomaticGearbox();
  void ApplyAntiRoll();
  void UpdateSteering();
  float DrivenWheelRPM() const;
  int DrivenWheelCount() const;

  ZVC_DriverInput driverInput_;
  Ref<Rigidbody> rigid_;
  Ref<AudioSource> oneShots_;
  float driveTorque_ = 0.f;
  float wheelRadius_ = 0.5f;  // the driven wheels' radius at start: the gear ratios' reference
  // The engine asks for the box several times a step; these are the settings it was made from.
  mutable ZVC_Gearbox gearbox_;
  mutable std::vector<float> gearboxSpeeds_;
  mutable int gearboxGears_ = -1;
  mutable float gearboxTopSpeed_ = 0.f;
};

}  // namespace bw::vehicle
