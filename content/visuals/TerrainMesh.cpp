/*
 * Samples the level's height function on a fixed grid and turns one square block of it into a mesh
 * with separate grass and road triangles. Heights are read first, then normals, tints and vertices
 * are made from them, and last the triangles pick their vertices by cell. Neighbouring chunks
 * compute their common border from the same grid indices, so positions, normals and tints agree
 * there.
 */
#include "content/visuals/TerrainMesh.h"

#include <cmath>
#include <vector>

#include "content/Level1Terrain.h"
#include "content/visuals/ValueNoise.h"

namespace bw::content {

namespace {

constexpr int kCells = Level1Terrain::kResolution - 1;
constexpr int kCellsPerChunk = kCells / TerrainMesh::kChunksPerSide;
static_assert(kCells % TerrainMesh::kChunksPerSide == 0, "chunks must share the grid evenly");

float GridX(int i) { return Level1Terrain::kCorner.x + Level1Terrain::kSizeX * static_cast<float>(i) / kCells; }
float GridZ(int j) { return Level1Terrain::kCorner.z + Level1Terrain::kSizeZ * static_cast<float>(j) / kCells; }

}  // namespace

// Keeps the largest |x| among the grid lines inside the road: with lines at 0, 2, 4 and 6 and a
// half width of 5 it gives 4. Chunk divides by the result, so a line other than x = 0 must lie
// within the road.
float TerrainMesh::RoadHalfWidth() {
  float edge = 0.f;
  for (int i = 0; i <= kCells; ++i)
    if (const float x = std::fabs(GridX(i)); x <= Level1Terrain::kRoadHalfWidth) edge = std::max(edge, x);
  return edge;
}

std::shared_ptr<Mesh> TerrainMesh::Chunk(int cx, int cz) {
  const int i0 = cx * kCellsPerChunk, j0 = cz * kCellsPerChunk;
  const int n = kCellsPerChunk + 1;  // vertices per side
  const float dx = Level1Terrain::kSizeX / kCells, dz = Level1Terrain::kSizeZ / kCells;

  // Heights with a one-vertex border, so every normal comes from its neighbours on both sides.
  const int m = n + 2;
  std::vector<float> h(static_cast<size_t>(m) * m);
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < m; ++i)
      h[static_cast<size_t>(j) * m + i] = Level1Terrain::HeightAt(GridX(i0 + i - 1), GridZ(j0 + j - 1));
  // Shifts by the border, so -1 and n are valid indices here.
  auto height = [&](int i, int j) { return h[static_cast<size_t>(j + 1) * m + (i + 1)]; };

  const float road = RoadHalfWidth();
  const ValueNoise tint(7, 64);  // broad light and dark patches that break up the tiling
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  // -1 marks a vertex that the set does not hold.
  std::vector<int> grassIndex(static_cast<size_t>(n) * n, -1), roadIndex(static_cast<size_t>(n) * n, -1);
  auto add = [&](Vector3 p, Vector3 normal, Vector2 st, Color c) {
    positions.push_back(p);
    normals.push_back(normal);
    uv.push_back(st);
    colors.push_back(c);
    return static_cast<int>(positions.size() - 1);
  };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const Vector3 p{GridX(i0 + i), height(i, j), GridZ(j0 + j)};
      // Central differences: a rise of 1 m per metre along x gives (-1, 1, 0) before normalising,
      // leaning away from the climb.
      const Vector3 normal =
          Vector3((height(i - 1, j) - height(i + 1, j)) / (2.f * dx), 1.f, (height(i, j - 1) - height(i, j + 1)) / (2.f * dz))
              .normalized();
      // One noise cell spans 400 / 16 = 25 m in the first octave, and the shade runs from 0.86 to
      // 1.10.
      const float shade = 0.86f + 0.24f * tint.Fractal((p.x + 200.f) / 400.f * 16.f, (p.z + 100.f) / 400.f * 16.f, 3);
      const Color c{shade, shade, shade, 1.f};
      // Inside the band a vertex only meets road cells; on its edge it meets both kinds.
      if (std::fabs(p.x) >= road - 1e-3f)
        grassIndex[static_cast<size_t>(j) * n + i] = add(p, normal, {p.x / kGrassTile, p.z / kGrassTile}, c);
      // Not an else: a vertex on the band's edge is added twice, because grass and road need
      // different texture coordinates at the same point.
      if (std::fabs(p.x) <= road + 1e-3f)
        roadIndex[static_cast<size_t>(j) * n + i] =
            add(p, normal, {(p.x + road) / (2.f * road), p.z / kRoadTile}, c);
    }

  std::vector<std::uint32_t> grass, roadTris;
  for (int j = 0; j < kCellsPerChunk; ++j)
    for (int i = 0; i < kCellsPerChunk; ++i) {
      const size_t bl = static_cast<size_t>(j) * n + i, tl = bl + n, tr = tl + 1, br = bl + 1;
      // The two bottom corners settle it, since the top ones have the same x. A cell just outside
      // the band has only one corner on it and takes grass.
      const bool onRoad = roadIndex[bl] >= 0 && roadIndex[br] >= 0;
      const std::vector<int>& index = onRoad ? roadIndex : grassIndex;
      std::vector<std::uint32_t>& out = onRoad ? roadTris : grass;
      // Seen from above: bottom left, top left, top right, then bottom right; clockwise fronts.
      for (size_t k : {bl, tl, tr, bl, tr, br}) out.push_back(static_cast<std::uint32_t>(index[k]));
    }

  auto mesh = std::make_shared<Mesh>("GroundChunk");
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(colors));
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::move(grass), kGrassSubmesh);
  mesh->SetTriangles(std::move(roadTris), kRoadSubmesh);
  return mesh;
}

}  // namespace bw::content
