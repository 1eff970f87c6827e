/*
 * Chooses a material's program variant and compiles it on first request. For works out the
 * features and Get looks the variant up in a cache, which keeps failures as well.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderCatalog.h"

namespace bw {

const GlProgram* ShaderLibrary::For(const Material& material, bool shadows) {
  const ShaderInfo& shader = material.shader();
  bool gloss = false;
  // One property above 0 is enough.
  for (const std::string& property : shader.glossFrom) gloss = gloss || material.GetFloat(property) > 0.f;
  return Get(shader, {shadows, gloss});
}

const GlProgram* ShaderLibrary::Get(const ShaderInfo& shader, ShaderFeatures features) {
  // Shadows are bit 1 and gloss bit 2, so both together give 3 and a shader has at most four
  // variants.
  const std::pair<std::string, int> key{shader.name, (features.shadows ? 1 : 0) | (features.gloss ? 2 : 0)};
  auto it = programs_.find(key);
  if (it == programs_.end()) {
    std::string defines;
    if (features.shadows) defines += "#define BW_SHADOWS\n";
    if (features.gloss) defines += "#define BW_GLOSS\n";
    // The defines go ahead of the fragment source because its prelude tests them.
    auto program = std::make_unique<GlProgram>(shader.vertexSource, defines + shader.fragmentSource);
    if (!program->valid()) {
      log_.Error("shader '" + shader.name + "' does not compile: " + program->error());
      program.reset();
    }
    // A null is stored too, so a failed variant is not compiled again on the next request.
    it = programs_.emplace(key, std::move(program)).first;
  }
  return it->second.get();
}

}  // namespace bw
