/*
 * Cuts one chunk out of a terrain grid and sorts its cells into grass and road triangles. A corner
 * used by both kinds gets two vertices, because the textures need different coordinates there.
 * Heights, normals and tint are taken from the whole grid, so neighbouring chunks agree along
 * their shared edge.
 */
#include "content/generators/GroundMesh.h"

#include <algorithm>
#include <cmath>

#include "content/visuals/ValueNoise.h"

namespace bw::content {

namespace {

// The first grid cell of chunk c of `chunks`, the cells shared out as evenly as they go.
int FirstCell(int c, int chunks, int cells) { return c * cells / chunks; }

}  // namespace

std::shared_ptr<Mesh> GroundMesh::Chunk(const TerrainGrid& grid, const std::vector<float>& offset,
                                        const std::vector<float>& along, const Layout& layout, int cx, int cz) {
  const int cells = grid.resolution - 1;
  const int chunks = std::clamp(layout.chunks, 1, std::max(cells, 1));
  // Each chunk ends where the next begins: 10 cells in 4 chunks start at 0, 2, 5 and 7, giving 2,
  // 3, 2 and 3 cells. cx and cz must be below the limited chunk count.
  const int i0 = FirstCell(cx, chunks, cells), i1 = FirstCell(cx + 1, chunks, cells);
  const int j0 = FirstCell(cz, chunks, cells), j1 = FirstCell(cz + 1, chunks, cells);
  const int nx = i1 - i0 + 1, nz = j1 - j0 + 1;  // vertices a side
  const float dx = grid.size.x / static_cast<float>(cells), dz = grid.size.y / static_cast<float>(cells);
  const float half = std::max(layout.halfWidth, 0.01f);
  const size_t n = static_cast<size_t>(grid.resolution);
  auto point = [&](int i, int j) { return static_cast<size_t>(j) * n + static_cast<size_t>(i); };
  // The small tolerance keeps points on the band's very edge inside it despite rounding.
  auto inBand = [&](int i, int j) { return std::fabs(offset[point(i, j)]) <= half + 1e-3f; };

  const ValueNoise tint(7, 64);  // broad light and dark patches that break up the tiling
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> grassIndex(static_cast<size_t>(nx * nz), -1), roadIndex(static_cast<size_t>(nx * nz), -1);
  // Each grid point gets a vertex per kind of cell that uses it, made when first needed.
  auto vertex = [&](int li, int lj, bool road) {
    int& slot = (road ? roadIndex : grassIndex)[static_cast<size_t>(lj * nx + li)];
    if (slot >= 0) return static_cast<std::uint32_t>(slot);
    const int i = i0 + li, j = j0 + lj;
    const Vector3 p{grid.X(i), grid.Height(i, j), grid.Z(j)};
    // Slope from the neighbours on both sides: a rise of 1 m across two 1 m cells towards +x gives
    // -0.5, tilting the normal back. On the border this asks for a height one step off the grid,
    // which TerrainGrid must accept.
    const Vector3 normal = Vector3((grid.Height(i - 1, j) - grid.Height(i + 1, j)) / (2.f * dx), 1.f,
                                   (grid.Height(i, j - 1) - grid.Height(i, j + 1)) / (2.f * dz))
                               .normalized();
    const float shade = 0.86f + 0.24f * tint.Fractal((p.x - grid.corner.x) / grid.size.x * 16.f,
                                                      (p.z - grid.corner.y) / grid.size.y * 16.f, 3);
    positions.push_back(p);
    normals.push_back(normal);
    colors.push_back({shade, shade, shade, 1.f});
    // Across the road, offsets from -half to half map to 0 to 1: with half 6, an offset of 3 gives
    // 0.75. Grass uses world position, so its pattern runs on over chunk borders.
    uv.push_back(road ? Vector2(0.5f + offset[point(i, j)] / (2.f * half), along[point(i, j)] / layout.roadTile)
                      : Vector2(p.x / layout.grassTile, p.z / layout.grassTile));
    slot = static_cast<int>(positions.size() - 1);
    return static_cast<std::uint32_t>(slot);
  };

  std::vector<std::uint32_t> grass, road;
  for (int lj = 0; lj + 1 < nz; ++lj)
    for (int li = 0; li + 1 < nx; ++li) {
      const int i = i0 + li, j = j0 + lj;
      const bool onRoad = inBand(i, j) && inBand(i + 1, j) && inBand(i, j + 1) && inBand(i + 1, j + 1);
      std::vector<std::uint32_t>& out = onRoad ? road : grass;
      const std::uint32_t bl = vertex(li, lj, onRoad), tl = vertex(li, lj + 1, onRoad);
      const std::uint32_t tr = vertex(li + 1, lj + 1, onRoad), br = vertex(li + 1, lj, onRoad);
      // Seen from above: bottom left, top left, top right, then bottom right; clockwise fronts.
      out.insert(out.end(), {bl, tl, tr, bl, tr, br});
    }

  auto mesh = std::make_shared<Mesh>("GroundChunk");
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(colors));
  // Both submeshes are set even when one is empty, so their numbers mean the same in every chunk.
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::move(grass), kGrassSubmesh);
  mesh->SetTriangles(std::move(road), kRoadSubmesh);
  return mesh;
}

}  // namespace bw::content
