/*
 * Finds the rig's points by name at start, then drives them every frame. ActiveSelector is where a
 * view is entered: it sets Target, the parents of camera and rig, and the follower's distances.
 * Update eases CamObj towards Target, then yaws CamRotator, by the pointer while Clicked is set
 * and back to straight ahead otherwise. StartCounting and StopCount only flip that switch, and
 * CamChanger works out the next view from Target and the follower's state.
 */
#include "game/camera/Camer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SmoothFollow.h"
#include "engine/ui/PointerArea.h"
#include "game/camera/CamCaster.h"
#include "game/camera/CamCover.h"
#include "game/camera/CamProbe.h"
#include "game/common/SceneNames.h"

namespace bw::game {

namespace {

// Shares of the remaining gap closed per second: in a 0.02 s frame CamObj covers 5 * 0.02 = 10% of
// the distance left, and turns through 20% of the angle left.
constexpr float kEaseSharpness = 5.f;
constexpr float kTurnSharpness = 10.f;
constexpr float kArrived = 0.05f;       // metres
constexpr float kAligned = 3.f;         // degrees
constexpr float kSpareHeadDrop = 0.4f;  // below the driver's head
constexpr const char* kDriverHead = "DriverHeadCamera";

// The transform of the active object of that name; its name joins `missing` when there is none.
Ref<Transform> TransformNamed(World& world, const char* name, std::vector<std::string>& missing) {
  if (GameObject* o = world.Find(name)) return Ref<Transform>(o->transform());
  missing.push_back(std::string("\"") + name + "\"");
  return {};
}

std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

Transform* Camer::MainCamera() const {
  Camera* cam = Camera::main(world());
  return cam ? &cam->transform() : nullptr;
}

void Camer::Start() {
  std::vector<std::string> missing;
  CamObj = TransformNamed(world(), "CamObj", missing);
  if (Transform* cam = MainCamera()) {
    GameObject& camObject = cam->gameObject();
    // Needed before ActiveSelector below, which switches the cover on for the chase view.
    cover_ = camObject.GetOrAddComponent<CamCover>();
    camObject.GetOrAddComponent<CamCaster>();
    camObject.GetOrAddComponent<CamProbe>();
    if (!smooth)
      if (SmoothFollow* follow = camObject.GetComponent<SmoothFollow>()) smooth = *follow;
  }
  FindPoints(missing);
  // One line for the lot: a scene without the truck's camera points lacks them all at once.
  if (!missing.empty()) world().log().Warning("camera rig: the scene has no " + Listed(missing));
  if (CamObj && CamObj->childCount() > 0) CamRotator = *CamObj->GetChild(0);
  ActiveSelector(kChase);
  MakeSpareHead();
  // The chase view above has already applied whatever these two fields held, so after resetting
  // them the follower must be given the constants again.
  startdist = kChaseDistance;
  startheight = kChaseHeight;
  SetFollow(startdist, startheight);
}

void Camer::FindPoints(std::vector<std::string>& missing) {
  HeadSearch = TransformNamed(world(), "CamSearchPos", missing);
  CamSol = TransformNamed(world(), "CamSolPos", missing);
  CamTop = TransformNamed(world(), "CamHeadPos", missing);
  if (CamTop && HeadSearch) CamTop->SetPositionAndRotation(HeadSearch->position(), HeadSearch->rotation());
  // With a tagged driver the head found by name replaces DriverHead; if that name is absent, a
  // head assigned earlier stays, though the name is still reported.
  if (world().FindWithTag(tags::kDriver)) {
    if (Ref<Transform> head = TransformNamed(world(), kDriverHead, missing)) DriverHead = head;
  } else if (!DriverHead) {
    // A driver hidden by the quality setting keeps its head point: the spare point made from it
    // still gives the cab view.
    if (GameObject* head = world().FindIncludingInactive(kDriverHead)) DriverHead = head->transform();
    else missing.push_back(std::string("\"") + kDriverHead + "\"");
  }
}

void Camer::MakeSpareHead() {
  if (!DriverHead) return;
  GameObject& spare = world().CreateGameObject("headyedek");
  // Hung on the root rather than on the head, so an inactive object between the two does not
  // switch it off as well. The world position is set after parenting, because it has to hold under
  // the new parent.
  spare.transform().SetParent(&DriverHead->root(), false);
  spare.transform().SetPosition(DriverHead->position() - Vector3(0, kSpareHeadDrop, 0));
  spare.transform().SetLocalRotation(Quaternion::identity());
  headyedek = spare;
}

void Camer::SetFollow(float distance, float height) {
  if (!smooth) return;
  smooth->distance = distance;
  smooth->height = height;
}

// In the cab the chain is head, CamObj, CamRotator, camera, each at zero offset, so the view moves
// rigidly with the truck. Any other view first undoes that chain, then picks a target for EaseRig.
void Camer::ActiveSelector(int x) {
  Transform* cam = MainCamera();
  if (x == kCab) {
    lastState = kCab;
    // An empty Target stops EaseRig from pulling CamObj off the head, and together with the
    // disabled follower it is how CamChanger recognises the cab.
    Target = nullptr;
    if (smooth) smooth->SetEnabled(false);
    if (cam && CamRotator) {
      cam->SetParent(CamRotator.get(), false);
      cam->SetLocalPosition(Vector3::zero());
      cam->SetLocalRotation(Quaternion::identity());
    }
    Transform* head = nullptr;
    if (DriverHead && DriverHead->gameObject().activeInHierarchy()) head = DriverHead.get();
    else if (headyedek) head = &headyedek->transform();
    if (CamObj && head) {
      CamObj->SetParent(head, false);
      CamObj->SetLocalPosition(Vector3::zero());
      CamObj->SetLocalRotation(Quaternion::identity());
    }
    return;
  }
  if (smooth) smooth->SetEnabled(true);
  // Here true keeps the world pose, where the cab passes false and zeroes the local one: the
  // camera leaves the cab from where it is, and CamObj eases over instead of jumping.
  if (cam) cam->SetParent(nullptr, true);
  if (CamObj && CamSol) CamObj->SetParent(CamSol->parent(), true);
  if (x == kSearch) {
    Target = HeadSearch;
    SetFollow(kCloseDistance, kCloseHeight);
    return;
  }
  lastState = x;
  if (x == kHigh) {
    Target = CamTop;
    SetFollow(kCloseDistance, kCloseHeight);
  } else if (x == kChase) {
    Target = CamSol;
    if (cover_) cover_->work = true;
    SetFollow(startdist, startheight);
  }
}

void Camer::CamChanger() {
  // Off on every press; of the views below only chase turns it on again, so high and cab reached
  // this way run without it.
  if (cover_) cover_->work = false;
  // The check for a set Target matters: in the cab Target is empty, and in a scene without the
  // search point it would equal the empty HeadSearch and end the cycle there.
  if (Target && Target == HeadSearch) return;
  if (Target && Target == CamSol) ActiveSelector(kHigh);
  else if (Target && Target == CamTop) ActiveSelector(kCab);
  else if (smooth && smooth->enabled()) return;
  else ActiveSelector(kChase);
}

bool Camer::InSearchView() const {
  return Target && Target == HeadSearch && smooth && smooth->enabled();
}

Vector2 Camer::PointerPosition() const {
  const PointerArea* area = dragArea.get();
  return area && area->held() ? area->pointerPosition() : world().input().mousePosition();
}

void Camer::StartCounting() {
  Vector2 p = PointerPosition();
  startPos = Vector3(p.x, p.y, 0);
  // Only TurnBack runs this down, and it does not run while Clicked is set, so the delay is
  // counted from the release, not from the press.
  Counter = kLookBackDelay;
  Clicked = true;
}

void Camer::StopCount() { Clicked = false; }

void Camer::Update() {
  const float dt = world().time().deltaTime();
  if (world().input().GetKeyDown("x")) ActiveSelector(kCab);
  EaseRig(dt);
  if (!CamRotator) return;
  if (Clicked) Drag(dt);
  else TurnBack(dt);
}

void Camer::EaseRig(float dt) {
  if (!Target || !CamObj) return;
  // Moving by a share of the gap never quite arrives, so the last 5 cm are taken in one step.
  if (Vector3::Distance(CamObj->position(), Target->position()) > kArrived)
    CamObj->SetPosition(Vector3::Lerp(CamObj->position(), Target->position(), kEaseSharpness * dt));
  else
    CamObj->SetPosition(Target->position());
  // Only the forward directions are compared; a difference in roll alone is copied at once by the
  // branch below.
  if (Vector3::Angle(CamObj->forward(), Target->forward()) > kAligned)
    CamObj->SetRotation(Quaternion::Slerp(CamObj->rotation(), Target->rotation(), kTurnSharpness * dt));
  else
    CamObj->SetRotation(Target->rotation());
}

void Camer::Drag(float dt) {
  // Each frame turns by the pointer's move since the last one: a finger held still holds the view.
  Vector2 p = PointerPosition();
  // Moving left gives a positive yaw: 30 pixels left during a 0.02 s frame adds 0.6 degrees.
  const float d = startPos.x - p.x;
  float a = CamRotator->localEulerAngles().y + d * dt;
  if (lastState == kCab) {
    // The cab's pillars: the driver looks at most 35 degrees to either side.
    if (a > 320.f && a < 360.f) a = std::clamp(a, 325.f, 360.f);
    else if (a < 40.f) a = std::clamp(a, -1.f, 35.f);
  }
  CamRotator->SetLocalEulerAngles(Vector3(0, a, 0));
  startPos = Vector3(p.x, p.y, 0);
}

void Camer::TurnBack(float dt) {
  if (Counter > 0.f) {
    Counter -= dt;
    return;
  }
  Vector3 e = CamRotator->localEulerAngles();
  if (e.y == 0.f) return;
  // Back to straight ahead the shorter way: 0 from the left half, 360 from the right.
  Vector3 aim = e.y <= 180.f ? Vector3::zero() : Vector3(0, 360.f, 0);
  // MoveTowards stops at the aim instead of passing it; at 40 degrees a second a yaw of 300
  // reaches 360 in 1.5 s.
  CamRotator->SetLocalEulerAngles(Vector3::MoveTowards(e, aim, kReturnDegreesPerSecond * dt));
}

}  // namespace bw::game
