#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/GlProgram.h"

namespace bw {

class Log;
class Material;
struct ShaderInfo;

// What is compiled into a shader's program beyond its base: shadow lookups, highlights.
struct ShaderFeatures {
  bool shadows = false;
  bool gloss = false;
};

// The compiled programs of the built-in shaders, compiled the first time each is drawn with. A
// shader that fails to compile logs its error once and is skipped from then on.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(Log& log) : log_(log) {}

  // Null when the shader does not compile here.
  const GlProgram* Get(const ShaderInfo& shader, ShaderFeatures features = {});
  // The program a material draws with this frame: its shader, with highlights when one of the
  // shader's gloss properties is above 0, and shadow lookups when the frame has shadows.
  const GlProgram* For(const Material& material, bool shadows);

 private:
  Log& log_;
  std::map<std::pair<std::string, int>, std::unique_ptr<GlProgram>> programs_;  // null: failed
};

}  // namespace bw
