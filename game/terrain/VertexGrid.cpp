/*
 * Sorts vertex indices into square buckets with a counting sort: one pass counts, a running sum
 * turns counts into offsets, and a last pass places the indices.
 */
#include "game/terrain/VertexGrid.h"

namespace bw::game {

void VertexGrid::Build(const std::vector<Vector3>& points) {
  indices_.clear();
  start_.clear();
  nx_ = nz_ = 0;
  if (points.empty()) return;
  float maxX = points[0].x, maxZ = points[0].z;
  minX_ = points[0].x;
  minZ_ = points[0].z;
  for (const Vector3& p : points) {
    minX_ = std::min(minX_, p.x);
    minZ_ = std::min(minZ_, p.z);
    maxX = std::max(maxX, p.x);
    maxZ = std::max(maxZ, p.z);
  }
  // About four vertices a bucket on an even mesh.
  const float w = std::max(maxX - minX_, 1e-3f), d = std::max(maxZ - minZ_, 1e-3f);
  // 100 points over 10 by 10 give a cell of 2 and 6 buckets a side; the cell is then refitted to
  // about 1.667. The factor 1.0001 keeps the farthest point inside the last bucket.
  cell_ = std::max(std::sqrt(w * d * 4.f / static_cast<float>(points.size())), 0.02f);
  nx_ = std::min(static_cast<int>(w / cell_) + 1, 4096);
  nz_ = std::min(static_cast<int>(d / cell_) + 1, 4096);
  cell_ = std::max(w / static_cast<float>(nx_), d / static_cast<float>(nz_)) * 1.0001f;
  start_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
  std::vector<int> cellOf(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    cellOf[i] = CellZ(points[i].z) * nx_ + CellX(points[i].x);
    // Counting one slot ahead makes the sum yield starts: counts 2, 0, 3 become 0, 2, 2, 5.
    ++start_[static_cast<size_t>(cellOf[i]) + 1];
  }
  for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
  indices_.resize(points.size());
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  // Taking points in index order keeps each bucket ascending.
  for (size_t i = 0; i < points.size(); ++i) indices_[static_cast<size_t>(fill[static_cast<size_t>(cellOf[i])]++)] = static_cast<int>(i);
}

}  // namespace bw::game
