#pragma once

namespace bw {

// What the last frame cost the GPU.
struct RenderStats {
  int drawCalls = 0;
  long triangles = 0;
  int meshDraws = 0;  // renderer submeshes drawn, before folding into calls
  int shadowDrawCalls = 0;
  int uiDrawCalls = 0;
};

}  // namespace bw
