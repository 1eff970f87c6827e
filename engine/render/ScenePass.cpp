/*
 * Issues one instanced draw for each run of a DrawList, changing GL state only where it differs
 * from the run before, so a list sorted by program and material costs the fewest changes. Draw
 * goes through Use and Bind for programs and materials, while DrawDepth keeps a single program and
 * skips materials. The set of prepared programs outlives a Draw call, so one pass object serves
 * one set of frame uniforms.
 */
#include "engine/render/ScenePass.h"

#include "engine/render/Gl.h"

#include <cstdint>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/GlBuffer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Material.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"

namespace bw {

namespace {

void Submit(const DrawList::Run& run, const DrawItem& item, const GlBuffer& instances) {
  item.mesh->Bind();
  // World-space geometry has its placement in the vertices already, so its model matrix must be
  // the identity.
  if (item.worldSpace)
    GpuMesh::UseIdentity();
  else
    item.mesh->UseInstances(instances, run.firstInstance);
  // GL takes a byte offset into the bound index buffer, passed as a pointer: first index 300
  // becomes 1200.
  const void* offset =
      reinterpret_cast<const void*>(static_cast<std::uintptr_t>(run.range.first) * sizeof(std::uint32_t));
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.range.count), GL_UNSIGNED_INT, offset,
                          run.instances);
}

}  // namespace

void ScenePass::Use(const GlProgram& program) {
  program.Use();
  if (prepared_.insert(&program).second) frame_.Apply(program);
  // Units are per program, so the shadow map is rebound whenever the program changes.
  if (int unit = program.SamplerUnit("u_shadowMap"); unit >= 0) shadowMap_.Bind(unit);
}

void ScenePass::Bind(const GlProgram& p, const Material& m) {
  for (const auto& [name, value] : m.floats()) p.Set(name, value);
  for (const auto& [name, c] : m.colors()) p.Set(name, glm::vec4(c.r, c.g, c.b, c.a));
  for (const auto& [name, slot] : m.textures()) {
    // A negative unit means the program has no such sampler, so the texture is not even fetched.
    if (int unit = p.SamplerUnit(name); unit >= 0) textures_.Get(slot.texture).Bind(unit);
    // Scale goes in xy and offset in zw, the order in which the shaders' Sample applies them.
    p.Set(name + "_ST", glm::vec4(slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y));
  }
}

void ScenePass::Draw(const DrawList& list, const GlBuffer& instances) {
  const GlProgram* program = nullptr;
  const Material* material = nullptr;
  // Matches neither 0 nor 1, so the first run sets culling whatever state GL was left in.
  int culling = -1;
  for (const DrawList::Run& run : list.runs()) {
    const DrawItem& item = list.items()[run.item];
    // Meshes hide their back faces (a faded box must not blend its far side in); camera-facing
    // streamed geometry has no back to hide.
    if (const int want = item.worldSpace ? 0 : 1; want != culling) {
      culling = want;
      if (want)
        glEnable(GL_CULL_FACE);
      else
        glDisable(GL_CULL_FACE);
    }
    if (item.program != program) {
      program = item.program;
      Use(*program);
      // Uniform values belong to a program, so the same material must be bound again after a
      // switch.
      material = nullptr;
    }
    if (item.material.get() != material) {
      material = item.material.get();
      Bind(*program, *material);
    }
    Submit(run, item, instances);
    ++stats_.drawCalls;
    // Three indices make a triangle: 36 indices drawn for 10 instances add 120.
    stats_.triangles += static_cast<long>(run.range.count / 3) * run.instances;
  }
}

void ScenePass::DrawDepth(const DrawList& list, const GlBuffer& instances, const GlProgram& depth) {
  depth.Use();
  for (const DrawList::Run& run : list.runs()) {
    Submit(run, list.items()[run.item], instances);
    // Shadow draws count here and in the total.
    ++stats_.shadowDrawCalls;
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long>(run.range.count / 3) * run.instances;
  }
}

}  // namespace bw
