/*
 * Ties the knob, the switches and the stored settings to the package's controller, and watches for
 * overheating and rolling over. The switches write to the shared ZVC_Settings and to fields here,
 * and the hooks read them back: ChangeWheel sets Heater and useAutomaticGear for the heat step and
 * HeavyModeGearLock, while GearKnob sets ParkPos for the heat step and reversele for the gear lock
 * and the beep. Both failures leave through ReportFailure. Start looks up the driver and the model
 * before it calls Qualiter, which shows or hides them.
 */
#include "game/truck/ZVC_CarControllerV3.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Store.h"
#include "engine/platform/Vibration.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/Visibility.h"
#include "game/flow/StageReport.h"
#include "game/flow/GameEngine.h"
#include "game/publisher/QPADManager.h"
#include "game/truck/EngineHeat.h"
#include "game/truck/IKControl.h"
#include "game/truck/ImpactSound.h"
#include "game/truck/QualityProfile.h"
#include "game/truck/buttondikkat.h"
#include "vehicle/ZVC_Settings.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::game {

using vehicle::ZVC_Settings;
using vehicle::ZVC_WheelType;

void ZVC_CarControllerV3::Start() {
  ZVC_CarController::Start();
  if (GameObject* driver = world().FindWithTag(tags::kDriver)) Driver = driver->GetComponent<IKControl>();
  Store& store = world().store();
  // Settings of the wrong kind mean what the menu and the options panel take them for: the first
  // entry, or the default sensitivity.
  SteerMethod(store.FindInt(keys::kSteer).value_or(0));
  SteerSensitivity(store.FindFloat(keys::kSens).value_or(ZVC_Settings{}.steerSensitivity));
  // Kept before Qualiter can hide the model, so that a later quality change can show it again
  // through brn.
  if (GameObject* model = world().Find(kLowDetailModel)) brn = model;
  Qualiter(store.FindInt(keys::kQlty).value_or(0));
  useDamage = false;
  coolercount = EngineHeat::kParkCooling;

  GameObject& beeper = world().CreateGameObject("ReversingSound", &transform());
  auto& source = beeper.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.SetLoop(true);
  source.SetVolume(0.f);
  source.SetPitch(0.f);
  if (reversingClip) source.SetClip(reversingClip);
  reversingSound_ = &source;
}

// ---- switches -------------------------------------------------------------------------------------

void ZVC_CarControllerV3::SteerMethod(int x) {
  // Method 1 leaves both flags false, which means the buttons. Any other value outside 0 to 2 ends
  // up as tilt, as 2 does.
  ZVC_Settings& settings = ZVC_Settings::Instance(world());
  settings.useSteeringWheelForSteering = x == 0;
  settings.useAccelerometerForSteering = x != 0 && x != 1;
  if (x < 0 || x > 2)
    world().log().Warning("steering method " + std::to_string(x) + " is not 0 (wheel), 1 (buttons) or 2 (tilt): steering by tilt");
}

void ZVC_CarControllerV3::SteerSensitivity(float s) {
  // The finite test comes first because std::clamp would pass NaN through. So 1.7 becomes 1, while
  // NaN and infinity become 0.5.
  ZVC_Settings::Instance(world()).steerSensitivity = std::isfinite(s) ? std::clamp(s, 0.f, 1.f) : 0.5f;
}

void ZVC_CarControllerV3::Qualiter(int x) {
  const QualityProfile profile = QualityProfile::ForLevel(x);
  ZVC_Settings::Instance(world()).dontUseAnyParticleEffects = profile.noParticles;
  QualityProfile::ApplyToEngine(world(), x);
  if (Driver) {
    Driver->gameObject().SetActive(profile.showDriver);
    Driver->ikActive = profile.showDriver;
  }
  if (!profile.showDriver) {
    if (GameObject* model = world().Find(kLowDetailModel)) model->SetActive(false);
  } else {
    Show(brn, true);
  }
  if (Camera* camera = Camera::main(world())) camera->farClipPlane = profile.farClip;
  RenderSettings::Of(world()).fogEndDistance = profile.fogEnd;
}

void ZVC_CarControllerV3::ChangeWheel(int IO) {
  ZVC_Settings& settings = ZVC_Settings::Instance(world());
  // Any value but 1 means normal drive. Heater is 0 until the first call, which WheelSelector
  // makes at start-up.
  if (IO == 1) {
    Heater = 4.f;
    _wheelTypeChoise = ZVC_WheelType::AWD;
    applyEngineTorqueToExtraRearWheelColliders = true;
    settings.useAutomaticGear = false;
    currentGear = 0;
  } else {
    Heater = 1.f;
    _wheelTypeChoise = ZVC_WheelType::RWD;
    applyEngineTorqueToExtraRearWheelColliders = false;
    settings.useAutomaticGear = true;
  }
}

void ZVC_CarControllerV3::GearKnob(int pos) {
  // Every knob move starts its own gear change, even while another is under way.
  switch (pos) {
    // Park starts no gear change and leaves semiAutomaticGear as it was.
    case 0:
      ParkPos = true, NullPos = false, reversele = false;
      break;
    case 1:
      StartCoroutine(ChangingGear(-1));
      ParkPos = false, NullPos = false, reversele = true, semiAutomaticGear = false;
      break;
    case 2:
      StartCoroutine(ChangingGear(0));
      ParkPos = false, NullPos = true, reversele = false, semiAutomaticGear = false;
      break;
    case 3:
      StartCoroutine(ChangingGear(1));
      ParkPos = false, NullPos = false, reversele = false, semiAutomaticGear = true;
      break;
    default:
      break;
  }
}

// ---- every step and frame ----------------------------------------------------------------------

void ZVC_CarControllerV3::OnEngineUpdateStart(float dt) {
  // Before "::" the name EngineHeat means the class, since lookup there skips the field of the
  // same name; elsewhere in this line it is the field.
  EngineHeat = EngineHeat::Step(EngineHeat, dt, EffectiveThrottle(), Heater, ParkPos, coolercount);
}

void ZVC_CarControllerV3::FixedUpdate() {
  ZVC_CarController::FixedUpdate();
  if (canControl) UpdateReversingSound();
}

void ZVC_CarControllerV3::OnFrameUpdateStart() {
  OverheatMonitor();
  HeavyModeGearLock();
  CheckRollOver();
}

void ZVC_CarControllerV3::OverheatMonitor() {
  if (EngineHeat > EngineHeat::kFailure) {
    // Reports an overheating once, although the heat may stay over the limit for many frames.
    // OnEngineStarted clears the latch, so a restart with the heat still too high fails again.
    if (onceWork) return;
    onceWork = true;
    engineRunning = false;
    fuelInput = 0.f;
    ReportFailure(kOverheatedCause);
  } else if (EngineHeat > EngineHeat::kWarning) {
    // The label's text doubles as the warning's state: once it reads kDanger, the pulse and
    // DikkatHandle are not switched on again every frame.
    if (!dangerText || dangerText->text == kDanger) return;
    if (auto* pulse = dangerText->GetComponent<buttondikkat>()) pulse->SetEnabled(true);
    dangerText->text = kDanger;
    Show(DikkatHandle, true);
  } else if (dangerText && dangerText->text == kDanger) {
    // Reached only when the heat is back at kWarning or below and the label still shows this
    // warning; other text is left alone.
    dangerText->text.clear();
    Show(DikkatHandle, false);
  }
}

void ZVC_CarControllerV3::HeavyModeGearLock() {
  // ChangeWheel turns automatic gears off for heavy mode, so here that setting stands for the
  // mode. A forward gear other than 0 is put back on the next frame, and reverse is left alone.
  if (!reversele && !ZVC_Settings::Instance(world()).useAutomaticGear && currentGear != 0) currentGear = 0;
}

void ZVC_CarControllerV3::CheckRollOver() {
  Rigidbody* body = rigid();
  bool kinematic = body && body->isKinematic();
  // The monitor counts 60 to 300 degrees as lying on a side, on a scale of 0 to 360. A lean of 70
  // degrees toward the negative side is 290 on that scale and counts as well.
  float roll = transform().eulerAngles().z;
  if (rollOver_.Update(world().time().deltaTime(), speed, kinematic, ZVC_Settings::Instance(world()).autoReset, roll))
    ReportFailure(kRolledOverCause);
}

void ZVC_CarControllerV3::ReportFailure(const char* cause) {
  if (GameEngine* level = LevelController(world())) level->LevelFailed(cause);
}

void ZVC_CarControllerV3::UpdateReversingSound() {
  AudioSource* source = reversingSound_.get();
  if (!source) return;
  if (reversele) {
    float wheelRpm = RearRightWheelCollider ? RearRightWheelCollider->rpm() : 0.f;
    // Volume follows the wheel's speed in either direction: 50 rpm gives 0.5, and a standing wheel
    // is silent. Pitch is read back from the source, so it matches the volume held there.
    source->SetVolume(std::fabs(wheelRpm) / 100.f);
    source->SetPitch(source->volume());
    // Started only when it is not already playing, or the loop would begin again at every physics
    // step.
    if (!source->isPlaying() && source->clip()) source->Play();
  } else {
    if (source->isPlaying()) source->Stop();
    source->SetVolume(0.f);
    source->SetPitch(0.f);
  }
}

// ---- gear changes ---------------------------------------------------------------------------------

Routine ZVC_CarControllerV3::ChangingGear(int gear) {
  if (Driver && world().FindWithTag(tags::kDriver)) Driver->ChangeGear();
  if (ShowAD) {
    // Cleared before the request, so further gear changes within the rearm time ask for no other
    // ad. The wait runs in its own routine and does not hold up this gear change.
    ShowAD = false;
    QPADManager::ShowADOnPlay(world());
    StartCoroutine(RearmAd());
  }
  // The package's sequence: telemetry, the shift sound, the delay, the new gear.
  co_await ZVC_CarController::ChangingGear(gear);
}

Routine ZVC_CarControllerV3::RearmAd() {
  co_await WaitRealSeconds{kAdRearm};
  ShowAD = true;
}

// ---- collisions -----------------------------------------------------------------------------------

void ZVC_CarControllerV3::OnCollisionFeedback(Collision& collision) {
  const ZVC_Settings& settings = ZVC_Settings::Instance(world());
  // An empty crash list turns off all the feedback below, including the vibration and the wood and
  // stone sounds.
  if (settings.crashClips.empty()) return;
  if (world().store().GetInt(keys::kVbr) == 1) Vibration::Vibrate(world());

  GameObject* other = collision.gameObject.get();
  // A tagged object gets its body at the first hit; the check keeps later hits from adding a
  // second one.
  if (other && other->CompareTag(tags::kRigider) && !other->GetComponent<Rigidbody>()) other->AddComponent<Rigidbody>();

  // Hits taken by the truck root's parent (a carrier the truck rides on) make no sound here.
  if (!collision.contacts.empty()) {
    // Only the first contact decides. The vibration and the added body come before this return, so
    // they happen for such hits too.
    Collider* own = collision.contacts.front().thisCollider.get();
    Transform* parent = transform().parent();
    if (own && parent && &own->gameObject() == &parent->gameObject()) return;
  }
  switch (ClassifyImpact(other ? other->name : std::string())) {
    case ImpactSound::Wood:
      if (GameObject* audier = world().Find(names::kAudier)) audier->SendMessage("PlaySound", kWoodSound);
      break;
    case ImpactSound::Stone:
      if (GameObject* audier = world().Find(names::kAudier)) audier->SendMessage("PlaySound", kStoneSound);
      break;
    case ImpactSound::Crash:
      PlayCrash();
      break;
  }
}

void ZVC_CarControllerV3::PlayCrash() {
  const ZVC_Settings& settings = ZVC_Settings::Instance(world());
  const auto clip = RandomClip(settings.crashClips);
  // The clip's length is needed below to time the removal, so an empty entry has to stop here.
  if (!clip) return;
  // A holder per crash lets sounds overlap instead of cutting each other off. It is removed after
  // the clip's length, so a 2 s clip keeps its holder for 2 s.
  GameObject& holder = world().CreateGameObject("CrashSound", &transform());
  auto& source = holder.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.SetSpatialBlend(1.f);
  source.SetMinDistance(5.f);
  source.SetMaxDistance(20.f);
  source.SetVolume(settings.maxCrashSoundVolume);
  source.SetClip(clip);
  source.Play();
  world().Destroy(holder, clip->length());
}

}  // namespace bw::game
