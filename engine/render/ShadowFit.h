#pragma once

#include "engine/core/Math.h"

namespace bw {

class Camera;

// Where the sun's box goes: the smallest sphere around the part of the camera's view that
// shadows reach, so the map spends its texels only where they can be seen. Past the far clip
// plane nothing is drawn, so a short view (the levels' fog) gets a much smaller box than its
// shadow distance alone would ask for.
struct ShadowFit {
  Vector3 focus;
  float radius = 0.f;  // half the box's side
  int mapSize = 0;     // texels per side

  // `fullSize` texels across the box that covers `reach` metres ahead set the texel size the
  // fit keeps; a smaller box gets a smaller map, never a coarser one.
  static ShadowFit For(const Camera& camera, float reach, int fullSize);
};

// Distance along the view axis of the centre, and the radius, of the smallest sphere holding a
// camera's view from `nearDist` to `farDist` (vertical field of view in degrees).
struct ViewSphere {
  float centre = 0.f;
  float radius = 0.f;
  static ViewSphere Of(float verticalFovDegrees, float aspect, float nearDist, float farDist);
};

}  // namespace bw
