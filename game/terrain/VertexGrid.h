#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace bw::game {

// Buckets of vertex indices over the horizontal (x, z) plane of a mesh's local space. Vertices of
// a deformable surface move only up and down, so the buckets stay right for the life of the mesh.
// Within a bucket indices ascend.
class VertexGrid {
 public:
  void Build(const std::vector<Vector3>& points);
  bool empty() const { return indices_.empty(); }
  float cellSize() const { return cell_; }

  // Calls f(index) for every vertex whose bucket overlaps the square of half size `reach`
  // about (x, z), bucket by bucket.
  template <class F>
  void ForEachNear(float x, float z, float reach, F f) const {
    if (empty()) return;
    const int x0 = CellX(x - reach), x1 = CellX(x + reach), z0 = CellZ(z - reach), z1 = CellZ(z + reach);
    for (int cz = z0; cz <= z1; ++cz)
      for (int cx = x0; cx <= x1; ++cx) ForCell(cx, cz, f);
  }

  // The index with the least distance(index), the lowest index on a tie, visiting buckets in
  // rings about (x, z). `distance` is a squared distance that is never below the squared local
  // horizontal distance times `flatScale`, squared: that bound is what lets outer rings go unseen.
  template <class D>
  int Nearest(float x, float z, float flatScale, D distance) const {
    if (empty()) return -1;
    const int qx = CellX(x), qz = CellZ(z);
    const int rings = std::max({qx, nx_ - 1 - qx, qz, nz_ - 1 - qz});
    int best = -1;
    float bestDistance = 0;
    auto visit = [&](int i) {
      const float d = distance(i);
      if (best < 0 || d < bestDistance || (d == bestDistance && i < best)) {
        best = i;
        bestDistance = d;
      }
    };
    for (int r = 0; r <= rings; ++r) {
      for (int cz = qz - r; cz <= qz + r; ++cz) {
        if (cz < 0 || cz >= nz_) continue;
        const bool edge = cz == qz - r || cz == qz + r;
        for (int cx = qx - r; cx <= qx + r; cx += edge ? 1 : 2 * r) {
          if (cx >= 0 && cx < nx_) ForCell(cx, cz, visit);
          if (r == 0) break;
        }
      }
      // Buckets beyond ring r lie at least r cells away; stop only when strictly closer, so an
      // equally near vertex with a lower index further out is never skipped. The margin keeps
      // rounding from cutting off a tie.
      const float bound = static_cast<float>(r) * cell_ * flatScale * 0.999f;
      if (best >= 0 && bestDistance < bound * bound) break;
    }
    return best;
  }

 private:
  int CellX(float x) const { return std::clamp(static_cast<int>(std::floor((x - minX_) / cell_)), 0, nx_ - 1); }
  int CellZ(float z) const { return std::clamp(static_cast<int>(std::floor((z - minZ_) / cell_)), 0, nz_ - 1); }
  template <class F>
  void ForCell(int cx, int cz, F& f) const {
    const int c = cz * nx_ + cx;
    for (int k = start_[c]; k < start_[c + 1]; ++k) f(indices_[k]);
  }

  float minX_ = 0, minZ_ = 0, cell_ = 1;
  int nx_ = 0, nz_ = 0;
  std::vector<int> start_;
  std::vector<int> indices_;
};

}  // namespace bw::game
