/*
 * Adds mud behaviour to the vehicle package's wheel. Each physics step the forward stiffness sends
 * the wheel to InMud or OutOfMud, which move the radius, the tyre blend, the truck's drag and the
 * ground sound towards their muddy or clean state. The inmud flag marks the crossing, so drag
 * changes once on the way in and once on the way out. InMud also keeps the screen splash alive and
 * throws clods through ClodStep. Separately, the torque overrides apply the truck's neutral and
 * park positions before passing the value to the base class.
 */
#include "game/terrain/ZVC_WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/SceneNames.h"
#include "game/terrain/WaterEffectEngine.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

namespace {
constexpr const char* kTyreShader = "Blend 2 Textures";
constexpr const char* kBlend = "_Blend";

// Gives null for a missing controller or one of another type; the torque overrides then pass their
// value on unchanged.
ZVC_CarControllerV3* TruckOf(const Ref<vehicle::ZVC_CarController>& car) {
  return dynamic_cast<ZVC_CarControllerV3*>(car.get());
}
}  // namespace

void ZVC_WheelCollider::Awake() {
  if (GameObject* canvas = world().Find(names::kCanvas)) MudEffectEngine = canvas->GetComponent<WaterEffectEngine>();
  ZVC_Wheel::Awake();
  // This is the clean radius that OutOfMud returns to. A start of 0.48 gives a mud radius of 0.15.
  startRadius = radius();
  MudRadius = startRadius / kMudRadiusDivisor;
}

void ZVC_WheelCollider::Start() { StartCoroutine(CollectTyreMaterials()); }

Routine ZVC_WheelCollider::CollectTyreMaterials() {
  // The tyre models are set up with the scene; give them half a second to be in place.
  co_await WaitSeconds{0.5f};
  if (!wheelModel) co_return;
  GameObject& model = wheelModel->gameObject();
  if (auto* renderer = model.GetComponent<MeshRenderer>()) TakeTyreMaterials(*renderer);
  if (Transform* first = wheelModel->GetChild(0))
    if (auto* renderer = first->gameObject().GetComponent<MeshRenderer>()) TakeTyreMaterials(*renderer);
}

// Runs for the wheel model and for its first child, so the materials of both gather in myWheelMats
// while myWheelRenderer keeps the last one taken.
void ZVC_WheelCollider::TakeTyreMaterials(MeshRenderer& renderer) {
  myWheelRenderer = &renderer;
  for (const auto& m : renderer.materials())
    if (m && m->shaderName() == kTyreShader) myWheelMats.push_back(m);
}

Vector3 ZVC_WheelCollider::WheelCentre() const {
  Vector3 position;
  Quaternion rotation;
  if (wheelCollider) wheelCollider->GetWorldPose(position, rotation);
  else position = transform().position();
  return position;
}

// ---- every frame ------------------------------------------------------------------------------

void ZVC_WheelCollider::OnFrameStart() {
  if (!RotateMe || !carController || !wheelCollider) return;
  // A wheel with RotateMe follows the front left wheel at half its angle: 30 degrees there gives
  // 15 here.
  if (const vehicle::ZVC_Wheel* frontLeft = carController->FrontLeftWheelCollider.get())
    if (frontLeft->wheelCollider) wheelCollider->steerAngle = 0.5f * frontLeft->wheelCollider->steerAngle;
}

void ZVC_WheelCollider::ApplyMotorTorque(float torque) {
  const ZVC_CarControllerV3* truck = TruckOf(carController);
  ZVC_Wheel::ApplyMotorTorque(truck && truck->NullPos ? kNeutralTorque : torque);
}

void ZVC_WheelCollider::ApplyBrakeTorque(float torque) {
  const ZVC_CarControllerV3* truck = TruckOf(carController);
  // The park brake replaces the requested torque and scales with the frame time: a frame of 0.02
  // seconds gives 1000.
  if (truck && truck->ParkPos) torque = world().time().deltaTime() * kParkBrakePerSecond;
  ZVC_Wheel::ApplyBrakeTorque(torque);
}

// ---- every physics step -----------------------------------------------------------------------

void ZVC_WheelCollider::OnBeforeFrictionUpdate(float dt) {
  float rpm = wheelCollider ? wheelCollider->rpm() : 0.f;
  if (forwardStiffness() < 1.f)
    InMud(dt, rpm);
  else
    OutOfMud(dt, rpm);
}

void ZVC_WheelCollider::InMud(float dt, float rpm) {
  // 80 rpm counts as 1 in either direction. A standing wheel gives 0, so it neither sinks nor gets
  // dirtier.
  const float turn = std::fabs(rpm) / 80.f;
  if (!Camur.empty()) ClodStep(dt, rpm);
  if (wheelCollider) wheelCollider->radius = mathf::MoveTowards(wheelCollider->radius, MudRadius, dt * turn);
  WaterEffectEngine* splash = MudEffectEngine.get();
  // Each step in mud restarts the countdown, so the splash starts to wipe only once no wheel has
  // renewed it for kMudTimer seconds.
  if (splash) splash->MudTimer = kMudTimer;
  if (!inmud) {
    inmud = true;
    if (splash) splash->Mud = splash->Muddy = true;
    // The share depends on the number of extra rear wheels, and OutOfMud works it out again to
    // take it off. That number must stay on the same side of the limit in MudDragShare while the
    // wheel is in mud, or some drag is left over.
    if (carController) ChangeTruckDrag(MudDragShare(static_cast<int>(carController->ExtraRearWheelsCollider.size())));
  }
  // The first material stands for the whole set, since MoveBlend moves them all by the same step.
  if (!myWheelMats.empty() && myWheelMats.front()->GetFloat(kBlend) != kMuddyBlend) MoveBlend(kMuddyBlend, dt * turn);
  GroundSound(rpm);
}

void ZVC_WheelCollider::OutOfMud(float dt, float rpm) {
  // Cleaning is 60 times slower than soiling: at 80 rpm the blend needs about 0.6 seconds to go
  // from 0.4 to 1 and about 36 seconds to come back.
  if (!myWheelMats.empty() && myWheelMats.front()->GetFloat(kBlend) != kCleanBlend)
    MoveBlend(kCleanBlend, (dt / 60.f) * (std::fabs(rpm) / 80.f));
  // Unlike sinking, the rise back to the clean radius does not depend on wheel spin.
  if (wheelCollider) wheelCollider->radius = mathf::MoveTowards(wheelCollider->radius, startRadius, dt);
  if (inmud) {
    inmud = false;
    if (carController) ChangeTruckDrag(-MudDragShare(static_cast<int>(carController->ExtraRearWheelsCollider.size())));
  }
  FadeSound(dt);
}

void ZVC_WheelCollider::MoveBlend(float target, float maxDelta) {
  for (const auto& m : myWheelMats) m->SetFloat(kBlend, mathf::MoveTowards(m->GetFloat(kBlend), target, maxDelta));
}

void ZVC_WheelCollider::GroundSound(float rpm) {
  AudioSource* source = skidAudio.get();
  if (!source) return;
  if (groundSound && source->clip() != groundSound) source->SetClip(groundSound);
  if (!source->isPlaying() && source->clip()) source->Play();
  // Faster spin is louder and slightly deeper: 80 rpm gives a volume of 0.5 and a pitch of 0.9.
  source->SetVolume(std::fabs(rpm) / 160.f);
  source->SetPitch(1.f - 0.2f * source->volume());
}

void ZVC_WheelCollider::FadeSound(float dt) {
  AudioSource* source = skidAudio.get();
  if (!source) return;
  float v = source->volume();
  // Takes off a share of the remaining volume, a tenth for a step of 0.02 seconds. The limit of 1
  // keeps a long step from going below silence. As the volume only nears zero, the source is
  // stopped at 0.05.
  source->SetVolume(v + (0.f - v) * std::min(1.f, 5.f * dt));
  if (source->volume() <= 0.05f && source->isPlaying()) source->Stop();
}

// Uses carController without a test, so callers check it first.
void ZVC_WheelCollider::ChangeTruckDrag(float delta) {
  if (Rigidbody* body = carController->rigid()) body->SetDrag(body->drag() + delta);
}

// Keeps at most one growing clod, in CurrentCamur. While it is held no other clod is made; when it
// is empty, a step tries to throw a new one.
void ZVC_WheelCollider::ClodStep(float dt, float rpm) {
  const float radiusNow = radius();
  const Vector3 centre = WheelCentre();
  Random& random = world().random();
  if (!CurrentCamur) {
    const GameObject* pick = Camur[static_cast<size_t>(random.Range(0, static_cast<int>(Camur.size())))].get();
    // Room is made before the clod is created, so the pile holds to maxClods.
    if (!pick || !clods_.MakeRoom(maxClods)) return;
    // The clod starts one radius below the wheel's centre and two radii ahead: 0.5 down and 1.0
    // forward for a radius of 0.5.
    Vector3 at = centre - Vector3::up() * radiusNow + transform().forward() * 2.f * radiusNow;
    GameObject& clod = world().Instantiate(*pick, at, transform().rotation());
    clods_.Add(clod);
    clod.transform().SetLocalScale(Vector3::zero());
    // Half the throws give a free clod that grows from nothing to yukselt; the others give a
    // smaller one stuck to the tyre at full size.
    if (random.Range(0, 2) == 0) {
      yukselt = random.Range(0.6f, 1.0f);
      CurrentCamur = &clod;
    } else {
      // A clod stuck on the tyre: it turns with the wheel model and is let go at once.
      yukselt = random.Range(0.2f, 0.4f);
      clod.transform().SetPosition(centre - Vector3::up() * 0.48f);
      clod.transform().SetLocalScale(Vector3::one() * yukselt);
      if (wheelModel) clod.transform().SetParent(wheelModel.get());
    }
  }
  if (GameObject* clod = CurrentCamur.get()) {
    Transform& t = clod->transform();
    // Growth follows wheel spin. At 80 rpm a step of 0.02 seconds moves the scale by 0.2, so a
    // clod with yukselt 0.8, about 1.39 away along the diagonal, is full grown in 7 steps.
    t.SetLocalScale(Vector3::MoveTowards(t.localScale(), Vector3::one() * yukselt, dt * (std::fabs(rpm) / 80.f) * 10.f));
    // Once the wheel has left it behind, the clod stays in the scene at the size it reached, and
    // the next step in mud may throw another.
    if (Vector3::Distance(t.position(), centre) > kClodRelease) CurrentCamur = nullptr;
  }
}

}  // namespace bw::game
