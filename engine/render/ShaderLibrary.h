#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/GlProgram.h"

namespace bw {

class Log;
struct ShaderInfo;

// The compiled programs of the built-in shaders, compiled the first time each is drawn with. A
// shader that fails to compile logs its error once and is skipped from then on.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(Log& log) : log_(log) {}

  // Null when the shader does not compile here.
  const GlProgram* Get(const ShaderInfo& shader);

 private:
  Log& log_;
  std::map<std::string, std::unique_ptr<GlProgram>> programs_;  // null: failed
};

}  // namespace bw
