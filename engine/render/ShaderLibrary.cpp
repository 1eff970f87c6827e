#include "engine/render/ShaderLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderCatalog.h"

namespace bw {

bool ShaderFeatures::Glossy(const Material& material) {
  for (const std::string& property : material.shader().glossFrom)
    if (material.GetFloat(property) > 0.f) return true;
  return false;
}

const GlProgram* ShaderLibrary::Get(const ShaderInfo& shader, ShaderFeatures features) {
  const std::pair<std::string, int> key{shader.name, (features.shadows ? 1 : 0) | (features.gloss ? 2 : 0)};
  auto it = programs_.find(key);
  if (it == programs_.end()) {
    std::string defines;
    if (features.shadows) defines += "#define BW_SHADOWS\n";
    if (features.gloss) defines += "#define BW_GLOSS\n";
    auto program = std::make_unique<GlProgram>(shader.vertexSource, defines + shader.fragmentSource);
    if (!program->valid()) {
      log_.Error("shader '" + shader.name + "' does not compile: " + program->error());
      program.reset();
    }
    it = programs_.emplace(key, std::move(program)).first;
  }
  return it->second.get();
}

}  // namespace bw
