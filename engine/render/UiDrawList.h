#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/ui/Rect.h"

namespace bw {

struct UiVertex {
  Vector2 position;  // canvas units, y up
  Vector2 uv;        // texture coordinates, v up (row 0 of a texture is its top)
  Color color;
};

// The triangles of one canvas, in drawing order, grouped into batches that share a texture.
// Images add themselves here, and so does the text layer: it hands over glyph quads on its own
// textures, and the renderer draws everything in order.
class UiDrawList {
 public:
  struct Batch {
    std::shared_ptr<Texture> texture;  // null: plain colour
    int firstVertex = 0;
    int vertexCount = 0;
  };

  void Clear();
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c,
                   const std::shared_ptr<Texture>& texture);
  // uv is the part of the texture shown, in 0..1 with v up.
  void AddQuad(const Rect& rect, const Rect& uv, Color color, const std::shared_ptr<Texture>& texture);

  // Turns the vertices added since `first` about a canvas point: an element rotated about the
  // screen's normal. Positive radians turn anticlockwise (canvas y is up).
  void RotateFrom(size_t first, Vector2 centre, float radians);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace bw
