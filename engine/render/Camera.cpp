/*
 * Converts points between world, viewport and screen, and picks the camera that fills the screen.
 * The way out of the world multiplies by the view and projection matrices; the way back scales by
 * the tangent of half the field of view and inverts the view matrix. Screen methods wrap the
 * viewport ones, scaling by a pixel size. OnEnable and OnDisable keep a per-world list that
 * viewing searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Matrices.h"

namespace bw {

namespace {

// The cameras enabled on active objects, in the order they were enabled.
struct EnabledCameras final : WorldService {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

Camera::~Camera() = default;

void Camera::OnEnable() { world().FindOrAddService<EnabledCameras>().cameras.push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
  // Also sweeps out references whose camera is gone.
  if (auto* set = world().FindService<EnabledCameras>())
    std::erase_if(set->cameras, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::viewing(const World& world) {
  Camera* best = main(world);
  const auto* set = world.FindService<EnabledCameras>();
  if (!best || !set) return best;
  // The comparison is strict, so equals do not displace each other. With the main camera at depth
  // 0 and others at 2, 5 and 5, best moves to the 2, then to the first 5, and stays there.
  for (const Ref<Camera>& ref : set->cameras)
    if (Camera* c = ref.get(); c && c->depth > best->depth && c->isActiveAndEnabled()) best = c;
  return best;
}

void Camera::SetPixelSize(Vector2 size) {
  // A size with a zero or negative side is ignored and the last good one kept, because aspect and
  // the screen conversions divide by it.
  if (size.x > 0 && size.y > 0) pixelSize_ = size;
}

float Camera::aspect() const { return aspect_ > 0.f ? aspect_ : pixelSize_.x / pixelSize_.y; }

glm::mat4 Camera::worldToCameraMatrix() const {
  // The engine's frame is left-handed with +z forward; GL's camera looks down -z. Inverting the
  // pose and mirroring z bridges the two, and keeps on-screen winding as the engine sees it.
  const Transform& t = transform();
  glm::mat4 pose = TrsMatrix(t.position(), t.rotation(), Vector3::one());
  glm::mat4 flip = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
  return flip * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const { return ProjectionFor(aspect()); }

glm::mat4 Camera::ProjectionFor(float aspect) const {
  const float nearClip = std::max(nearClipPlane, 1e-4f);
  // Keeps the far plane beyond the near one, since the projection divides by their difference.
  // Near 0.3 with far 0.1 gives a far plane of 0.3003.
  const float farClip = std::max(farClipPlane, nearClip * 1.001f);
  return glm::perspective(fieldOfView * kDeg2Rad, aspect, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ViewportPointFor(world, aspect()); }

Vector3 Camera::ViewportPointFor(Vector3 world, float aspect) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(ToGlm(world), 1.f);
  const glm::vec4 clip = ProjectionFor(aspect) * view;
  // w is the distance ahead of the camera, so a point level with it would divide by zero. A point
  // behind keeps its negative w: x and y come out mirrored and z negative, so check z before using
  // them.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // At distance d the view spans 2 d tan(fov / 2) vertically, aspect times that across.
  const float halfHeight = std::tan(fieldOfView * kDeg2Rad * 0.5f) * viewport.z;
  const float halfWidth = halfHeight * aspect();
  // Maps 0..1 to -1..1 around the view's centre. With a 60 degree field of view and z = 10,
  // halfHeight is about 5.77, so viewport y = 1 lies 5.77 units above the axis and y = 0.5 on it.
  const glm::vec4 view((viewport.x * 2.f - 1.f) * halfWidth, (viewport.y * 2.f - 1.f) * halfHeight,
                       -viewport.z, 1.f);
  return ToVector3(glm::vec3(glm::inverse(worldToCameraMatrix()) * view));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * pixelSize_.x, v.y * pixelSize_.y, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
  if (screenSize.x <= 0 || screenSize.y <= 0) return WorldToScreenPoint(world);
  const Vector3 v = ViewportPointFor(world, aspect_ > 0.f ? aspect_ : screenSize.x / screenSize.y);
  return {v.x * screenSize.x, v.y * screenSize.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / pixelSize_.x, screen.y / pixelSize_.y, screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The distance is held above zero with the same minimum as the projection. At zero the point
  // would coincide with the camera and the ray would have no direction.
  const Vector3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, std::max(nearClipPlane, 1e-4f)});
  return Ray(onNearPlane, onNearPlane - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay({screen.x / pixelSize_.x, screen.y / pixelSize_.y, 0.f});
}

Camera* Camera::main(const World& world) {
  for (GameObject* obj : world.FindGameObjectsWithTag("MainCamera"))
    for (Camera* c : obj->GetComponents<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace bw
