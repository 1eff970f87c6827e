/*
 * Picks the opening lines of a shader to suit the current context, which must exist by then.
 */
#include "engine/render/GlslDialect.h"

#include "engine/render/Gl.h"

namespace bw {

bool GlslDialect::Desktop() { return gl::IsDesktop(); }

std::string GlslDialect::Header(ShaderStage stage) {
  if (Desktop()) return "#version 330 core\n";
  std::string h = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  // ES has no default precision for shadow samplers.
  if (stage == ShaderStage::Fragment) h += "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
  return h;
}

}  // namespace bw
