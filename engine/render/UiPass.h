#pragma once

#include "engine/render/GlBuffer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlVertexArray.h"

namespace bw {

class CanvasFit;
class TextureCache;
class UiDrawList;
struct RenderStats;

// Draws a canvas's UiDrawList over the frame: blended, no depth, one call per texture batch.
class UiPass {
 public:
  UiPass();
  bool valid() const { return program_.valid(); }
  const GlProgram& program() const { return program_; }

  void Draw(const UiDrawList& list, const CanvasFit& fit, TextureCache& textures, RenderStats& stats);

 private:
  GlProgram program_;
  GlVertexArray vao_;
  GlBuffer vertices_;
};

}  // namespace bw
