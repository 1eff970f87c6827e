/*
 * Assembles the gate from tubes, beams and a box in one MeshBuilder. Sizes are raised to a minimum
 * first, and the other positions follow from them.
 */
#include "content/visuals/FinishGateMesh.h"

#include <algorithm>

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

std::shared_ptr<Mesh> FinishGateMesh::Build(float width, float height) {
  width = std::max(width, 1.f);
  height = std::max(height, 1.5f);
  constexpr float kPost = 0.22f;
  MeshBuilder b(2);
  // Moved out by the post's radius to keep the span clear: a width of 8 puts the posts at 4.22,
  // their inner sides at 4.
  const float x = width * 0.5f + kPost;
  for (float side : {-1.f, 1.f}) {
    b.Tube(kWoodSubmesh, {side * x, -0.5f, 0}, {side * x, height + 0.6f, 0}, kPost, kPost * 0.85f, 8, true,
           Color::white(), 3.f);
    // Braces out from each post's foot, along the road both ways.
    for (float ahead : {-1.f, 1.f})
      b.Beam(kWoodSubmesh, {side * x, 1.6f, ahead * 0.1f}, {side * x, -0.2f, ahead * 1.4f}, {0.14f, 0.14f});
  }
  // The beam's thick end has a radius of 0.2, so its underside there is at height.
  const float beamY = height + 0.2f;
  b.Tube(kWoodSubmesh, {-x - 0.5f, beamY, 0}, {x + 0.5f, beamY, 0}, 0.2f, 0.18f, 8, true, Color::white(), 4.f);
  // The board on two short chains (beams here) under the beam.
  const float boardWidth = std::min(width * 0.5f, 6.f), boardHeight = 1.1f;
  // For a height of 5 the beam is at 5.2 and the board spans 3.65 to 4.75.
  const float boardY = beamY - 0.45f - boardHeight * 0.5f;
  for (float side : {-1.f, 1.f})
    b.Beam(kWoodSubmesh, {side * boardWidth * 0.4f, beamY, 0}, {side * boardWidth * 0.4f, boardY + boardHeight * 0.5f, 0},
           {0.05f, 0.05f});
  b.Box(kBoardSubmesh, {0, boardY, 0}, {boardWidth, boardHeight, 0.08f});
  return b.Build("FinishGate");
}

}  // namespace bw::content
