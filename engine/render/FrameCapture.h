#pragma once

#include "engine/core/Texture.h"

namespace bw {

// Reads back what was drawn into the window this frame, before it is shown: screenshots and the
// rendering tests' pixel checks.
class FrameCapture {
 public:
  // The frame's pixels, top row first, fully opaque.
  static Texture Read(int width, int height);
};

}  // namespace bw
