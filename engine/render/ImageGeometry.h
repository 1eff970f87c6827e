#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace bw {

class Image;
class RawImage;
class UiDrawList;

// The triangles of UI images: sprites whole or partly filled (bars, gauges, rings), and raw
// pictures showing part of a texture.
class ImageGeometry {
 public:
  // Filled images show fillAmount of themselves: from one edge (horizontal, vertical) or swept
  // clockwise around the centre from the origin edge (radial 360: bottom, right, top, left).
  static void AddImage(const Image& image, const Rect& rect, Color color, UiDrawList& out);
  static void AddRawImage(const RawImage& image, const Rect& rect, Color color, UiDrawList& out);
};

}  // namespace bw
