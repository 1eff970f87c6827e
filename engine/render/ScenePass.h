#pragma once

#include <unordered_set>

namespace bw {

class DrawList;
class GlBuffer;
class GlProgram;
class GlTexture;
class Material;
class TextureCache;
struct FrameUniforms;
struct RenderStats;

// Sends a sorted DrawList to the GPU: programs get the frame's uniforms the first time they are
// used, materials their properties whenever they change.
class ScenePass {
 public:
  ScenePass(const FrameUniforms& frame, const GlTexture& shadowMap, TextureCache& textures,
            RenderStats& stats)
      : frame_(frame), shadowMap_(shadowMap), textures_(textures), stats_(stats) {}

  void Draw(const DrawList& list, const GlBuffer& instances);
  // Depth only, for the shadow map: every run with the one depth program.
  void DrawDepth(const DrawList& list, const GlBuffer& instances, const GlProgram& depth);

 private:
  void Use(const GlProgram& program);
  void Bind(const GlProgram& program, const Material& material);

  const FrameUniforms& frame_;
  const GlTexture& shadowMap_;
  TextureCache& textures_;
  RenderStats& stats_;
  std::unordered_set<const GlProgram*> prepared_;
};

}  // namespace bw
