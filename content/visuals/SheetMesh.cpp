/*
 * Lays out a grid of vertices row by row along z, bends the two z ends down, then lets the mesh
 * derive its normals from the result. GridTriangles is told only the cell counts, so the vertex
 * order here must match what it expects.
 */
#include "content/visuals/SheetMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

std::shared_ptr<Mesh> SheetMesh::Build(float sizeX, float sizeZ, float spacing, float tile, float fall, float drop) {
  // Rounding up keeps cells no wider than the spacing: 10 metres at spacing 3 gives 4 cells of
  // 2.5. The spacing must be above zero.
  const int nx = std::max(1, static_cast<int>(std::ceil(sizeX / spacing)));
  const int nz = std::max(1, static_cast<int>(std::ceil(sizeZ / spacing)));
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      Vector3 p{(static_cast<float>(i) / nx - 0.5f) * sizeX, 0.f, (static_cast<float>(j) / nz - 0.5f) * sizeZ};
      const float fromEnd = sizeZ * 0.5f - std::fabs(p.z);
      if (fall > 0.f && fromEnd < fall) {
        // Squaring t starts the bend level with the flat part; halfway through the fall the sheet
        // is down a quarter of the drop.
        const float t = 1.f - fromEnd / fall;
        p.y = -drop * t * t;
      }
      positions.push_back(p);
      uv.push_back({p.x / tile, p.z / tile});
    }
  auto mesh = std::make_shared<Mesh>("Sheet");
  mesh->SetVertices(std::move(positions));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(GridTriangles(nx, nz));
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace bw::content
