#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace bw {

class World;

// A perspective view from the object's transform, looking along its forward (+z) axis.
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, with z the
// distance in front of the camera in world units; screen points are the same in pixels.
class Camera : public ComponentOf<Camera> {
 public:
  ~Camera() override;

  float fieldOfView = 60.f;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  // Every camera fills the screen, and one above the main camera in depth takes it over (see
  // viewing), so a cut-away view is a second camera switched on above the main one.
  float depth = 0.f;

  // The renderer tells the camera the size of what it draws into; 1280 x 720 until then.
  Vector2 pixelSize() const { return pixelSize_; }
  void SetPixelSize(Vector2 size);
  // Width over height of the pixel size, unless set explicitly (0 goes back to following it).
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }

  // World to camera space in GL's convention (the camera looks down -z), and the projection.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // In pixels of a screen of the given size, as the renderer would draw into it: the aspect
  // follows that size unless one is set.
  Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // From the near plane through a viewport (or screen) point; z is ignored.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main(const World& world);
  // The camera whose view fills the screen: the main camera, unless another enabled camera on an
  // active object stands above it in depth (the highest, the first enabled on a tie). Null with
  // no main camera.
  static Camera* viewing(const World& world);

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::mat4 ProjectionFor(float aspect) const;
  Vector3 ViewportPointFor(Vector3 world, float aspect) const;

  Vector2 pixelSize_{1280, 720};
  float aspect_ = 0.f;
};

}  // namespace bw
