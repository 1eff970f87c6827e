#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace bw {

class GlProgram;

// What every surface shader needs to know about this frame: the view, the sun, the fog and the
// shadow map.
struct FrameUniforms {
  glm::mat4 viewProj{1.f};
  glm::vec3 cameraPos{0.f};
  glm::vec3 toLight{0.f, 1.f, 0.f};
  glm::vec3 lightColor{0.f};
  glm::vec3 ambient{0.25f};
  bool fog = false;
  float fogStart = 0.f, fogEnd = 300.f;
  glm::vec3 fogColor{0.5f};
  glm::mat4 shadowMatrix{1.f};
  float shadowStrength = 1.f;
  float shadowBias = 0.05f;
  float time = 0.f;

  void Apply(const GlProgram& program) const;
};

}  // namespace bw
