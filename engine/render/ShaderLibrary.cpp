#include "engine/render/ShaderLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderCatalog.h"

namespace bw {

const GlProgram* ShaderLibrary::Get(const ShaderInfo& shader) {
  auto it = programs_.find(shader.name);
  if (it == programs_.end()) {
    auto program = std::make_unique<GlProgram>(shader.vertexSource, shader.fragmentSource);
    if (!program->valid()) {
      log_.Error("shader '" + shader.name + "' does not compile: " + program->error());
      program.reset();
    }
    it = programs_.emplace(shader.name, std::move(program)).first;
  }
  return it->second.get();
}

}  // namespace bw
