/*
 * Shifts the camera's follow point sideways for a while after the camera touches something.
 * OnTriggerEnter only sets the timer; Update does the moving, easing out while it runs and back
 * once it is spent.
 */
#include "game/camera/CamCover.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneTypes.h"
#include "game/common/SceneNames.h"

namespace bw::game {

void CamCover::Start() {
  // A kinematic body makes the sphere a moving trigger that static scenery can touch; it pushes
  // nothing, having no solid shape.
  auto& sphere = gameObject().AddComponent<SphereCollider>();
  sphere.SetTrigger(true);
  sphere.SetRadius(kRadius);
  Rigidbody& body = gameObject().GetOrAddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetKinematic(true);
  if (GameObject* follower = world().Find(names::kCamFollower)) myf = follower->transform();
  pl = world().FindWithTag(tags::kPlayer);
  work = true;
}

bool CamCover::Dodges(const Collider& other) const {
  // Comparing roots covers colliders on any child of the truck.
  if (pl && &other.transform().root() == &pl->transform()) return false;
  if (other.CompareTag(tags::kTree)) return false;  // trees fade instead
  return !SceneTypes::Has(other.gameObject(), kDialogueTrigger);
}

void CamCover::OnTriggerEnter(Collider& other) {
  // A new contact restarts the three seconds and does not add to them.
  if (Dodges(other)) timer = kSidestepSeconds;
}

void CamCover::Update() {
  Transform* f = myf.get();
  if (!f) return;
  // Switched off, the point snaps home without easing, and a contact made meanwhile is forgotten.
  if (!work) {
    f->SetLocalPosition(Vector3::zero());
    timer = 0.f;
    return;
  }
  const float dt = world().time().deltaTime();
  if (timer > 0.f) {
    timer -= dt;
    // Each frame closes a share of the remaining gap: a 0.02 s frame covers 4 percent, so the
    // first step from zero is 0.1.
    if (f->localPosition().x != kSidestepX)
      f->SetLocalPosition(Vector3::Lerp(f->localPosition(), {kSidestepX, 0, 0}, kEaseSharpness * dt));
  }
  if (timer <= 0.f && f->localPosition() != Vector3::zero())
    f->SetLocalPosition(Vector3::Lerp(f->localPosition(), Vector3::zero(), kEaseSharpness * dt));
}

}  // namespace bw::game
