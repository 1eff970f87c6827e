/*
 * Collects triangles in drawing order and cuts them into runs that share a texture, each run
 * naming its range in the one vertex array.
 */
#include "engine/render/UiDrawList.h"

#include <cmath>

namespace bw {

void UiDrawList::Clear() {
  vertices_.clear();
  batches_.clear();
}

void UiDrawList::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c,
                             const std::shared_ptr<Texture>& texture) {
  // Only the last batch can grow, since joining an earlier one would change what draws on top:
  // textures A, B, A make three batches.
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().vertexCount += 3;
}

void UiDrawList::AddQuad(const Rect& r, const Rect& uv, Color color,
                         const std::shared_ptr<Texture>& texture) {
  const UiVertex bl{{r.x, r.y}, {uv.x, uv.y}, color};
  const UiVertex tl{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, color};
  const UiVertex tr{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, color};
  const UiVertex br{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, color};
  AddTriangle(bl, tl, tr, texture);
  AddTriangle(bl, tr, br, texture);
}

// Changes positions only, so batches stay valid. With a quarter turn, a vertex at offset (1, 0)
// from the centre moves to (0, 1).
void UiDrawList::RotateFrom(size_t first, Vector2 centre, float radians) {
  if (radians == 0.f) return;
  const float c = std::cos(radians), s = std::sin(radians);
  for (size_t i = first; i < vertices_.size(); ++i) {
    Vector2& p = vertices_[i].position;
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    p = {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
  }
}

}  // namespace bw
