/*
 * Aim finds or makes one camera object by its fixed name and gives it a target and offset;
 * LateUpdate then places it again after the target moves. Later calls to Aim reuse the object,
 * with the look copied when it was made.
 */
#include "app/LookCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace bw::app {

void LookCamera::Aim(World& world, Transform& target, Vector3 offset) {
  GameObject* obj = world.Find(kObjectName);
  if (!obj) {
    obj = &world.CreateGameObject(kObjectName);
    Camera& camera = obj->AddComponent<Camera>();
    camera.depth = kDepth;
    // The scene's main camera carries its look (clip distance, sky colour); take it over.
    if (const Camera* main = Camera::main(world)) {
      camera.fieldOfView = main->fieldOfView;
      camera.nearClipPlane = main->nearClipPlane;
      camera.farClipPlane = main->farClipPlane;
      camera.backgroundColor = main->backgroundColor;
    }
    obj->AddComponent<LookCamera>();
  }
  auto* look = obj->GetComponent<LookCamera>();
  look->target = &target;
  look->offset = offset;
  // Places the camera at once, without waiting for the next update.
  look->LateUpdate();
}

void LookCamera::LateUpdate() {
  const Transform* at = target.get();
  // With its target gone, the camera stays where it last stood.
  if (!at) return;
  transform().SetPosition(at->position() + offset);
  transform().LookAt(at->position());
}

}  // namespace bw::app
