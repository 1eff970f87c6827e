/*
 * Owns the sun's depth texture and framebuffer, and the matrix that projects the world into them.
 * Fit must succeed before Begin, which uses the target it creates; depth is then drawn with
 * depthProgram, and End returns to the window.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/Gl.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Matrices.h"

namespace bw {

namespace {

// Attributes 4 to 7 hold the model matrix as in the surface shaders, so the same meshes and
// instance buffers serve both.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
uniform mat4 u_viewProj;
void main() {
  gl_Position = u_viewProj * mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0);
}
)";

// Depth is written without any fragment output.
const char* kDepthFragment = "void main() {}\n";

}  // namespace

ShadowMap::ShadowMap() : depth_(kDepthVertex, kDepthFragment), standIn_(GlTexture::Depth(1)) {}

bool ShadowMap::Fit(int size, Vector3 sunForward, Vector3 focus, float radius) {
  if (broken_ || !depth_.valid() || size <= 0 || radius <= 0.f) return false;
  if (!map_ || map_->width() != size) {
    map_ = std::make_unique<GlTexture>(GlTexture::Depth(size));
    target_ = std::make_unique<GlFramebuffer>();
    if (!target_->AttachDepth(*map_)) {
      // Remembered, so later calls return false at once instead of trying the driver again.
      broken_ = true;
      map_.reset();
      target_.reset();
      return false;
    }
  }

  // A zero direction cannot be normalized, so the sun then shines straight down.
  const glm::vec3 dir =
      glm::normalize(ToGlm(sunForward.normalized() == Vector3::zero() ? Vector3(0, -1, 0) : sunForward));
  // lookAt needs an up vector that is not parallel to the view, so a nearly vertical sun uses z.
  const glm::vec3 up = std::fabs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 center = ToGlm(focus);
  glm::mat4 view = glm::lookAt(center - dir * radius * 2.f, center, up);
  // Moving the box in whole texels keeps shadow edges from crawling as the camera drives on.
  texelSize_ = 2.f * radius / static_cast<float>(size);
  glm::vec4 origin = view * glm::vec4(center, 1.f);
  const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texelSize_) * texelSize_;
  view = glm::translate(glm::mat4(1.f), glm::vec3(snapped - glm::vec2(origin), 0.f)) * view;
  // The eye sits two radii before the centre and the depth range is four, so casters up to two
  // radii towards the sun still land in the map.
  viewProj_ = glm::ortho(-radius, radius, -radius, radius, 0.f, radius * 4.f) * view;
  return true;
}

void ShadowMap::Begin() const {
  target_->Bind();
  glViewport(0, 0, map_->width(), map_->height());
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::End(int viewportWidth, int viewportHeight) const {
  GlFramebuffer::BindDefault();
  glViewport(0, 0, viewportWidth, viewportHeight);
}

}  // namespace bw
