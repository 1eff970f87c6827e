#pragma once

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"

namespace bw {

// The sun's depth map: the scene seen from the sun as an orthographic box around the camera's
// surroundings, then looked up per pixel by the surface shaders.
class ShadowMap {
 public:
  ShadowMap();

  // Sizes the map (reallocating only on change) and fits the sun's box, `radius` across each way,
  // around `focus`. False when the driver cannot render depth this way; shadows stay off then.
  bool Fit(int size, Vector3 sunForward, Vector3 focus, float radius);
  // Binds the map for drawing depth into, cleared.
  void Begin() const;
  // Back to the window, at its viewport.
  void End(int viewportWidth, int viewportHeight) const;

  const glm::mat4& viewProj() const { return viewProj_; }
  // World units per texel: how far surfaces must look off themselves to avoid self-shadowing.
  float texelSize() const { return texelSize_; }
  const GlProgram& depthProgram() const { return depth_; }
  // The map, or a 1x1 stand-in (shaders always have a depth texture bound).
  const GlTexture& texture() const { return map_ ? *map_ : standIn_; }

 private:
  GlProgram depth_;
  GlTexture standIn_;
  std::unique_ptr<GlTexture> map_;
  std::unique_ptr<GlFramebuffer> target_;
  bool broken_ = false;
  glm::mat4 viewProj_{1.f};
  float texelSize_ = 0.f;
};

}  // namespace bw
