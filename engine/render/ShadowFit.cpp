#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace bw {

namespace {

// The box the map covers without a view to fit: half the reach ahead, 0.6 of it each way.
constexpr float kAheadShare = 0.5f;
constexpr float kRadiusShare = 0.6f;
// Map sides come in whole blocks, so small changes of the view do not reallocate it.
constexpr int kSizeStep = 64;

}  // namespace

ViewSphere ViewSphere::Of(float verticalFovDegrees, float aspect, float nearDist, float farDist) {
  const float tanY = std::tan(std::clamp(verticalFovDegrees, 1.f, 179.f) * (3.14159265f / 360.f));
  const float tanX = tanY * std::max(aspect, 1e-3f);
  const float k2 = tanX * tanX + tanY * tanY;  // squared corner offset per metre of distance
  nearDist = std::max(nearDist, 0.f);
  farDist = std::max(farDist, nearDist);
  // Equally far from a near and a far corner; past the far plane the far corners alone decide.
  const float centre = std::min(farDist, (farDist + nearDist) * (1.f + k2) * 0.5f);
  const float nearSide = centre - nearDist, farSide = farDist - centre;
  const float radius = std::sqrt(std::max(nearSide * nearSide + nearDist * nearDist * k2,
                                          farSide * farSide + farDist * farDist * k2));
  return {centre, radius};
}

ShadowFit ShadowFit::For(const Camera& camera, float reach, int fullSize) {
  const Transform& t = camera.transform();
  const Vector3 eye = t.position(), forward = t.forward();
  const float fullRadius = reach * kRadiusShare;
  ShadowFit fit{eye + forward * (reach * kAheadShare), fullRadius, fullSize};
  if (fullSize <= 0 || reach <= 0.f) return fit;

  const float seen = std::min(reach, camera.farClipPlane);
  const ViewSphere sphere = ViewSphere::Of(camera.fieldOfView, camera.aspect(), camera.nearClipPlane, seen);
  if (!(sphere.radius > 0.f) || sphere.radius >= fullRadius) return fit;  // the full box it is
  const float texel = 2.f * fullRadius / static_cast<float>(fullSize);
  const int blocks = static_cast<int>(std::ceil(2.f * sphere.radius / texel / kSizeStep));
  fit.focus = eye + forward * sphere.centre;
  fit.radius = sphere.radius;
  fit.mapSize = std::clamp(blocks * kSizeStep, kSizeStep, fullSize);
  return fit;
}

}  // namespace bw
