/*
 * Clamps the requested sizes, adds the post, then adds either a plain box or a pointed prism as
 * the board. The prism is made from one five-corner outline, used for both faces and again for the
 * walls between them.
 */
#include "content/visuals/SignPostMesh.h"

#include <algorithm>

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

std::shared_ptr<Mesh> SignPostMesh::Build(float height, Vector2 board, bool arrow) {
  height = std::max(height, 0.5f);
  board = {std::max(board.x, 0.2f), std::max(board.y, 0.1f)};
  MeshBuilder b(2);
  // The post runs from 0.5 below the origin up to the full height: for height 2 it is 2.5 long,
  // centred at 0.75. Its front at z 0.01 overlaps the board's back at 0.005, so no gap shows.
  b.Box(kPostSubmesh, {0, height * 0.5f - 0.25f, -0.06f}, {0.14f, height + 0.5f, 0.14f});
  const float y = height - board.y * 0.5f;
  constexpr float kThick = 0.05f;
  if (!arrow) {
    b.Box(kBoardSubmesh, {0, y, 0.03f}, {board.x, board.y, kThick});
    return b.Build("SignPost");
  }
  // A pentagon prism: the rectangle's right part tapers to a point.
  const float left = -board.x * 0.5f, shoulder = board.x * 0.5f - board.y * 0.5f, tip = board.x * 0.5f;
  const float top = y + board.y * 0.5f, bottom = y - board.y * 0.5f, mid = y;
  const Vector2 outline[] = {{left, bottom}, {left, top}, {shoulder, top}, {tip, mid}, {shoulder, bottom}};
  constexpr int kCorners = 5;
  // Front and back need their own vertices because their normals are opposite.
  for (float face : {-1.f, 1.f}) {
    const float z = 0.03f + face * kThick * 0.5f;
    const Vector3 n{0, 0, face};
    const std::uint32_t hub = b.Vertex({(left + shoulder) * 0.5f, mid, z}, n, {0.5f, 0.5f});
    std::uint32_t ring[kCorners];
    for (int i = 0; i < kCorners; ++i)
      ring[i] = b.Vertex({outline[i].x, outline[i].y, z}, n, {(outline[i].x - left) / board.x, (outline[i].y - bottom) / board.y});
    for (int i = 0; i < kCorners; ++i) b.Triangle(kBoardSubmesh, hub, ring[i], ring[(i + 1) % kCorners], n);
  }
  for (int i = 0; i < kCorners; ++i) {
    const Vector2 a = outline[i], c = outline[(i + 1) % kCorners];
    // For example, the left edge goes from bottom to top, so this gives (-1, 0, 0), away from the
    // board. Reversing the outline would turn these normals inward.
    const Vector3 out = Vector3(a.y - c.y, c.x - a.x, 0).normalized();  // the outline runs clockwise
    b.Quad(kBoardSubmesh, {a.x, a.y, 0.03f - kThick * 0.5f}, {a.x, a.y, 0.03f + kThick * 0.5f},
           {c.x, c.y, 0.03f + kThick * 0.5f}, {c.x, c.y, 0.03f - kThick * 0.5f}, out);
  }
  return b.Build("SignPost");
}

}  // namespace bw::content
