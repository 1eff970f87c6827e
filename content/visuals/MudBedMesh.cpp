/*
 * Lays a grid over the bed's rectangle, raises each vertex by noise faded out towards the edge,
 * and passes the lists to SmoothMesh. The vertex loops run along x inside z, the order
 * GridTriangles counts on.
 */
#include "content/visuals/MudBedMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/visuals/MeshBuilder.h"
#include "content/visuals/ValueNoise.h"

namespace bw::content {

std::shared_ptr<Mesh> MudBedMesh::Build(float halfX, float halfZ, float spacing, float depth, float lumps, float rim,
                                        float tile, std::uint32_t seed) {
  const ValueNoise bumps(seed, 8), wet(seed + 1, 8);
  // Rounded up, so cells are never wider than `spacing` unless the limit of 512 is reached: 6
  // metres at 4 metre spacing gives two cells of 3.
  const int nx = std::clamp(static_cast<int>(std::ceil(2.f * halfX / spacing)), 1, 512);
  const int nz = std::clamp(static_cast<int>(std::ceil(2.f * halfZ / spacing)), 1, 512);
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      const float x = (static_cast<float>(i) / nx - 0.5f) * 2.f * halfX;
      const float z = (static_cast<float>(j) / nz - 0.5f) * 2.f * halfZ;
      // Smoothstep up from the edge, so the bed swells out of the ground instead of standing on it.
      const float e = std::clamp(std::min(halfX - std::fabs(x), halfZ - std::fabs(z)) / std::max(rim, 1e-3f), 0.f, 1.f);
      // With a rim of 2, a point 0.5 metres in has e 0.25 and gets about 0.16 of the height.
      const float edge = e * e * (3.f - 2.f * e);
      const float bump = bumps.Fractal(x / 3.f + 8.f, z / 3.f + 8.f, 2);
      // Noise of 0.5 gives exactly `depth`; the floor at 0 keeps large lumps from dipping below
      // the ground.
      const float y = edge * std::max(depth + lumps * (bump - 0.5f), 0.f);
      positions.push_back({x, y, z});
      uv.push_back({x / tile, z / tile});
      const float shade = 0.78f + 0.3f * wet.Fractal(x / 4.f + 8.f, z / 4.f + 8.f, 2);
      colors.push_back({shade, shade, shade, 1.f});
    }
  return SmoothMesh("MudBed", std::move(positions), std::move(uv), std::move(colors), GridTriangles(nx, nz));
}

}  // namespace bw::content
