/*
 * Copies one frame's values into a shader program by uniform name, skipping those the program
 * lacks.
 */
#include "engine/render/FrameUniforms.h"

#include "engine/render/GlProgram.h"

namespace bw {

// GlProgram::Set writes to the program in use, so p.Use() must come before this.
void FrameUniforms::Apply(const GlProgram& p) const {
  p.Set("u_viewProj", viewProj);
  p.Set("u_cameraPos", cameraPos);
  p.Set("u_toLight", toLight);
  p.Set("u_lightColor", lightColor);
  p.Set("u_ambient", ambient);
  p.Set("u_fogOn", fog ? 1.f : 0.f);
  p.Set("u_fogStart", fogStart);
  p.Set("u_fogEnd", fogEnd);
  p.Set("u_fogColor", fogColor);
  p.Set("u_shadowMatrix", shadowMatrix);
  p.Set("u_shadowStrength", shadowStrength);
  p.Set("u_shadowBias", shadowBias);
  p.Set("u_time", time);
}

}  // namespace bw
