/*
 * Turns the driver's controls and the driven wheels' speed into engine speed, drive torque,
 * steering angle and anti-roll forces for one vehicle. Each frame Update fills the input fields
 * and works out the steering angle. Each physics step FixedUpdate derives rpm and driveTorque_
 * from those inputs, may start a gear change, then applies the bars, and DriveTorqueFor divides
 * the stored torque among the driven wheels. Gear changes and engine starts are routines that run
 * over several steps and act on the throttle through changingGear and fuelInput.
 */
#include "vehicle/ZVC_CarController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/ZVC_EngineSpeed.h"
#include "vehicle/ZVC_GroundMaterials.h"
#include "vehicle/ZVC_PedalRegistry.h"
#include "vehicle/ZVC_Settings.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::vehicle {

namespace {

bool Is(const Ref<ZVC_Wheel>& ref, const ZVC_Wheel& wheel) { return ref.get() == &wheel; }

}  // namespace

// ---- wheels and drive -------------------------------------------------------------------------

namespace {
// Every wheel the controller names, in AllWheels' order, without making a list: the per-step
// sums run for every wheel of every substep.
template <class F>
void EachWheel(const ZVC_CarController& car, F&& f) {
  for (const auto* ref : {&car.FrontLeftWheelCollider, &car.FrontRightWheelCollider, &car.RearLeftWheelCollider,
                          &car.RearRightWheelCollider})
    if (ZVC_Wheel* w = ref->get()) f(*w);
  // Empty slots are skipped, and a wheel put in two slots is visited once for each.
  for (const auto& ref : car.ExtraRearWheelsCollider)
    if (ZVC_Wheel* w = ref.get()) f(*w);
}
}  // namespace

std::vector<ZVC_Wheel*> ZVC_CarController::AllWheels() const {
  std::vector<ZVC_Wheel*> out;
  EachWheel(*this, [&](ZVC_Wheel& w) { out.push_back(&w); });
  return out;
}

bool ZVC_CarController::Steers(const ZVC_Wheel& wheel) const {
  return wheel.canSteer || Is(FrontLeftWheelCollider, wheel) || Is(FrontRightWheelCollider, wheel);
}

bool ZVC_CarController::IsRear(const ZVC_Wheel& wheel) const {
  if (Is(RearLeftWheelCollider, wheel) || Is(RearRightWheelCollider, wheel)) return true;
  return std::any_of(ExtraRearWheelsCollider.begin(), ExtraRearWheelsCollider.end(),
                     [&](const Ref<ZVC_Wheel>& r) { return Is(r, wheel); });
}

bool ZVC_CarController::IsDriven(const ZVC_Wheel& wheel) const {
  const bool front = Is(FrontLeftWheelCollider, wheel) || Is(FrontRightWheelCollider, wheel);
  const bool rear = Is(RearLeftWheelCollider, wheel) || Is(RearRightWheelCollider, wheel);
  // Outside the four main slots the flag alone decides, whatever the drive type, so extra rear
  // wheels can be driven even under FWD. A wheel the controller does not name fails IsRear and
  // gets no drive.
  if (!front && !rear) return applyEngineTorqueToExtraRearWheelColliders && IsRear(wheel);
  switch (_wheelTypeChoise) {
    case ZVC_WheelType::FWD: return front;
    case ZVC_WheelType::RWD: return rear;
    case ZVC_WheelType::AWD: return true;
  }
  return false;
}

int ZVC_CarController::DrivenWheelCount() const {
  int n = 0;
  EachWheel(*this, [&](const ZVC_Wheel& w) { n += IsDriven(w) ? 1 : 0; });
  return n;
}

// With RWD and both rear wheels present, 2000 N·m gives 1000 each; two extra driven wheels bring
// that down to 500 each.
float ZVC_CarController::DriveTorqueFor(const ZVC_Wheel& wheel) const {
  if (!IsDriven(wheel)) return 0.f;
  // An open differential: every driven wheel gets the same share.
  return driveTorque_ / static_cast<float>(std::max(1, DrivenWheelCount()));
}

float ZVC_CarController::DrivenWheelRPM() const {
  float sum = 0.f;
  int n = 0;
  EachWheel(*this, [&](const ZVC_Wheel& w) {
    if (IsDriven(w)) {
      // Magnitudes are averaged, so reversing still gives a positive speed and wheels spinning at
      // 100 and -100 count as 100, not 0.
      sum += std::fabs(w.rpm());
      ++n;
    }
  });
  return n > 0 ? sum / static_cast<float>(n) : 0.f;
}

const ZVC_Gearbox& ZVC_CarController::gearbox() const {
  // Compared by value on each call, so code may change the gear fields at any time without telling
  // the controller. The returned reference is to the cached member, whose contents the next
  // rebuild replaces.
  if (totalGears == gearboxGears_ && maxspeed == gearboxTopSpeed_ && gearSpeeds == gearboxSpeeds_) return gearbox_;
  std::vector<float> speeds;
  const int gears = std::max(totalGears, 1);
  // Listed speeds come first and the gaps use the even spread: 4 gears, maxspeed 200 and
  // gearSpeeds {30} give 30, 100, 150 and 200.
  for (int i = 0; i < gears; ++i)
    speeds.push_back(i < static_cast<int>(gearSpeeds.size())
                         ? gearSpeeds[static_cast<size_t>(i)]
                         : maxspeed * static_cast<float>(i + 1) / static_cast<float>(gears));
  gearbox_ = ZVC_Gearbox(std::move(speeds));
  gearboxSpeeds_ = gearSpeeds;
  // The raw setting is stored, not the clamped count; otherwise a totalGears of 0 would never
  // match and the box would be rebuilt on every call.
  gearboxGears_ = totalGears;
  gearboxTopSpeed_ = maxspeed;
  return gearbox_;
}

float ZVC_CarController::GearRatio() const { return gearbox().Ratio(currentGear, wheelRadius_, maxEngineRPM); }

float ZVC_CarController::EffectiveThrottle() const {
  if (fuelInput <= 0.25f || changingGear || cutGas) return 0.f;
  return std::clamp(gasInput, 0.f, 1.f);
}

// ---- lifecycle --------------------------------------------------------------------------------

void ZVC_CarController::Awake() {
  rigid_ = GetComponent<Rigidbody>();
  // The shared tables exist before any physics pass asks for them.
  ZVC_Settings::Instance(world());
  ZVC_GroundMaterials::Instance(world());
  ZVC_PedalRegistry::Instance(world());
}

void ZVC_CarController::Start() {
  if (Rigidbody* body = rigid_.get(); body && COM)
    body->SetCenterOfMass(transform().InverseTransformPoint(COM->position()));
  // The first driven wheel found sets the radius for the gear ratios; with none, the default
  // stays.
  for (const ZVC_Wheel* w : AllWheels())
    if (IsDriven(*w) && w->wheelCollider) {
      wheelRadius_ = w->wheelCollider->radius;
      break;
    }
  // This path skips StartEngineRoutine: the engine is at idle speed at once, with no start sound
  // or wait.
  if (runEngineAtAwake) {
    engineRunning = true;
    fuelInput = 1.f;
    engineRPM = minEngineRPM;
    OnEngineStarted();
  }
}

void ZVC_CarController::Update() {
  OnFrameUpdateStart();
  // Refreshed before UpdateSteering, whose steering lock depends on speed.
  UpdateSpeed();
  const float dt = world().time().deltaTime();
  if (canControl) {
    // Seeded with the present values, because the reader moves keyed controls gradually from where
    // they are and leaves unused ones alone.
    ZVC_DriverInputValues values{gasInput, brakeInput, steerInput};
    driverInput_.Read(world(), ZVC_Settings::Instance(world()), dt, values);
    gasInput = std::clamp(values.gas, 0.f, 1.f);
    brakeInput = std::clamp(values.brake, 0.f, 1.f);
    steerInput = std::clamp(values.steer, -1.f, 1.f);
    handbrakeInput = 0.f;
  } else {
    // Nobody drives: pedals up, wheel straight, parked on the handbrake.
    gasInput = 0.f;
    brakeInput = 0.f;
    steerInput = 0.f;
    handbrakeInput = 1.f;
  }
  UpdateSteering();
}

void ZVC_CarController::FixedUpdate() {
  const float dt = world().time().fixedDeltaTime();
  OnEngineUpdateStart(dt);
  UpdateSpeed();
  // The torque is settled before the shift decision, so a shift started below cuts the throttle
  // from the next step on.
  UpdateEngine(dt);
  if (canControl && ZVC_Settings::Instance(world()).useAutomaticGear) AutomaticGearbox();
  ApplyAntiRoll();
}

void ZVC_CarController::OnDisable() {
  // Routines stop with the object; a gear change cut short must not hold the throttle at zero.
  changingGear = false;
  engineStarting = false;
}

void ZVC_CarController::OnCollisionEnter(Collision& collision) {
  if (collision.contactCount() >= 1 && collision.relativeVelocity.magnitude() >= minimumCollisionForce)
    OnCollisionFeedback(collision);
}

// ---- each step ---------------------------------------------------------------------------------

void ZVC_CarController::UpdateSpeed() {
  if (Rigidbody* body = rigid_.get()) speed = body->velocity().magnitude() * 3.6f;
}

void ZVC_CarController::UpdateEngine(float dt) {
  const float ratio = GearRatio();
  ZVC_EngineSpeedInput in;
  in.engineRPM = engineRPM;
  in.minEngineRPM = minEngineRPM;
  in.maxEngineRPM = maxEngineRPM;
  in.running = engineRunning;
  // This still sees the previous step's cutGas, since the new rpm is not known yet.
  in.throttle = EffectiveThrottle();
  in.wheelRPM = DrivenWheelRPM();
  in.ratio = ratio;
  in.dt = dt;
  const ZVC_EngineSpeedOutput out = ZVC_EngineSpeed::Step(in);
  engineRPM = out.engineRPM;
  clutchInput = out.clutch;
  cutGas = useRevLimiter && engineRPM >= maxEngineRPM;
  // EffectiveThrottle is asked again after cutGas is updated, so reaching maxEngineRPM removes the
  // torque in this same step. In reverse, 2000 N·m at a curve value of 0.8, half throttle and a
  // ratio of 10 gives -8000.
  driveTorque_ = static_cast<float>(direction) * engineTorque *
                 engineTorqueCurve.Evaluate(engineRPM, maxEngineRPM) * EffectiveThrottle() * ratio;
}

void ZVC_CarController::AutomaticGearbox() {
  if (changingGear) return;
  ZVC_GearboxInput in;
  in.speed = speed;
  in.currentGear = currentGear;
  in.direction = direction;
  in.semiAutomaticGear = semiAutomaticGear;
  // Without a front left wheel the vehicle counts as rolling forward.
  in.frontWheelTurnsForward = !FrontLeftWheelCollider || FrontLeftWheelCollider->rpm() > 0.f;
  switch (gearbox().Decide(in)) {
    case ZVC_ShiftDecision::Up: ShiftTo(currentGear + 1); break;
    // From gear 0 this asks for -1, which ChangingGear takes as reverse.
    case ZVC_ShiftDecision::Down: ShiftTo(currentGear - 1); break;
    case ZVC_ShiftDecision::None: break;
  }
}

void ZVC_CarController::ApplyAntiRoll() {
  Rigidbody* body = rigid_.get();
  if (!body) return;
  // A bar between the two wheels of an axle pushes the more compressed side up and the other
  // down by the same force, so the body leans less in turns without getting stiffer over bumps.
  auto bar = [&](const Ref<ZVC_Wheel>& left, const Ref<ZVC_Wheel>& right, float stiffness) {
    if (!left || !right || !left->wheelCollider || !right->wheelCollider || stiffness == 0.f) return;
    const WheelCollider& l = *left->wheelCollider;
    const WheelCollider& r = *right->wheelCollider;
    // With either wheel off the ground the bar does nothing.
    if (!l.isGrounded() || !r.isGrounded()) return;
    // Compressions of 0.6 and 0.4 at stiffness 1000 give 200 N up on the left and 200 N down on
    // the right.
    const float force = (l.compression() - r.compression()) * stiffness;
    body->AddForceAtPosition(l.transform().up() * force, l.transform().position());
    body->AddForceAtPosition(r.transform().up() * -force, r.transform().position());
  };
  bar(FrontLeftWheelCollider, FrontRightWheelCollider, antiRollFrontHorizontal);
  bar(RearLeftWheelCollider, RearRightWheelCollider, antiRollRearHorizontal);
  // Extra wheels pair up in list order, 0 with 1 and 2 with 3, and an odd last one gets no bar.
  // Writing the test as i + 1 keeps the unsigned size from wrapping on an empty list.
  for (size_t i = 0; i + 1 < ExtraRearWheelsCollider.size(); i += 2)
    bar(ExtraRearWheelsCollider[i], ExtraRearWheelsCollider[i + 1], antiRollRearHorizontal);
}

void ZVC_CarController::UpdateSteering() {
  // With the defaults, 50 km/h gives t = 0.5 and a lock of 27.5 degrees, midway between 40 and 15.
  // A threshold of 0 or less selects the high-speed lock at any speed and avoids dividing by zero.
  const float t = highspeedsteerAngleAtspeed > 0.f ? speed / highspeedsteerAngleAtspeed : 1.f;
  currentSteerAngle = steerInput * mathf::Lerp(steerAngle, highspeedsteerAngle, t);
}

// ---- engine and gears --------------------------------------------------------------------------

void ZVC_CarController::KillEngine() {
  engineRunning = false;
  // Zero fuel brings EffectiveThrottle to 0, so the next engine step yields no drive torque.
  fuelInput = 0.f;
}

void ZVC_CarController::StartEngine() { StartCoroutine(StartEngineRoutine()); }

Routine ZVC_CarController::StartEngineRoutine() {
  engineStarting = true;
  engineRunning = false;
  fuelInput = 0.f;
  if (engineStartClip) PlayOneShot(engineStartClip, 1.f);
  co_await WaitSeconds{1.f};
  engineRunning = true;
  fuelInput = 1.f;
  OnEngineStarted();
  // engineStarting stays on for this further second although the engine already runs and takes
  // throttle.
  co_await WaitSeconds{1.f};
  engineStarting = false;
}

void ZVC_CarController::ShiftTo(int gear) {
  if (changingGear) return;
  StartCoroutine(ChangingGear(gear));
}

Routine ZVC_CarController::ChangingGear(int gear) {
  // Until this is cleared EffectiveThrottle returns 0 and ShiftTo ignores further requests.
  changingGear = true;
  const ZVC_Settings& settings = ZVC_Settings::Instance(world());
  if (settings.useTelemetry) world().log().Info("Shifted to: " + std::to_string(gear));
  if (!settings.gearShiftingClips.empty())
    PlayOneShot(RandomClip(settings.gearShiftingClips), settings.maxGearShiftingSoundVolume);
  // The old gear and direction stay in force during the delay, so GearRatio keeps following them.
  co_await WaitSeconds{gearShiftingDelay};
  if (gear == -1) {
    // Reverse shares the first gear's ratio; direction alone turns the torque's sign.
    currentGear = 0;
    direction = -1;
  } else {
    // Other requests are brought into range: with 6 gears, 9 becomes 5 and -3 becomes 0, driving
    // forwards.
    currentGear = std::clamp(gear, 0, std::max(totalGears, 1) - 1);
    direction = 1;
  }
  changingGear = false;
}

// ---- sounds ------------------------------------------------------------------------------------

std::shared_ptr<AudioClip> ZVC_CarController::RandomClip(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  return world().random().Pick(clips);
}

void ZVC_CarController::OnCollisionFeedback(Collision&) {
  const ZVC_Settings& settings = ZVC_Settings::Instance(world());
  if (settings.crashClips.empty()) return;
  PlayOneShot(RandomClip(settings.crashClips), settings.maxCrashSoundVolume);
}

void ZVC_CarController::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip) return;
  // The source is added with the first clip and reused for later ones.
  if (!oneShots_) {
    auto& source = gameObject().AddComponent<AudioSource>();
    source.playOnAwake = false;
    oneShots_ = &source;
  }
  oneShots_->PlayOneShot(clip, volume);
}

}  // namespace bw::vehicle
