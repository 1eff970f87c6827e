#pragma once

#include <string>

namespace bw {

enum class ShaderStage { Vertex, Fragment };

// The first lines of every shader: shaders are written once in the subset GLSL 3.30 and GLSL ES
// 3.00 share, and get the #version (and, on ES, the precisions) of the context they compile in.
class GlslDialect {
 public:
  static std::string Header(ShaderStage stage);
  // True on desktop OpenGL, false on OpenGL ES / WebGL.
  static bool Desktop();
};

}  // namespace bw
