#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuMesh.h"

namespace bw {

class LineRenderer;
class ParticleSystem;

// Geometry rebuilt every frame in world space, facing the camera: particle quads and line
// ribbons. Everything of a frame goes into one vertex stream; each piece reports its range.
class StreamGeometry {
 public:
  void Clear();
  // Quads sorted far to near, fading out over the last part of their life.
  GpuMesh::Range AddParticles(const ParticleSystem& system, Vector3 cameraPosition, Vector3 cameraRight,
                              Vector3 cameraUp);
  // A ribbon through the line's points, turned towards the camera along its length.
  GpuMesh::Range AddLine(const LineRenderer& line, Vector3 cameraPosition);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

 private:
  void AddQuad(const Vector3 corners[4], Color color0, Color color1);

  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace bw
