#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace bw {

// Ground from a square grid of heights. The object's position is the grid's corner; the grid
// spans sizeX along x and sizeZ along z, with heights[z * resolution + x] times heightScale
// as the local height of each point. Copies share the height data.
class TerrainCollider : public ComponentOf<TerrainCollider, Collider> {
 public:
  void SetHeights(int resolution, std::vector<float> heights);
  void SetSize(float sizeX, float sizeZ);
  void SetHeightScale(float scale);

  int resolution() const { return resolution_; }
  float sizeX() const { return sizeX_; }
  float sizeZ() const { return sizeZ_; }
  float heightScale() const { return heightScale_; }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeOffset() const override;

 private:
  void UpdateRange();

  int resolution_ = 0;
  std::shared_ptr<const std::vector<float>> heights_;
  float sizeX_ = 1.f, sizeZ_ = 1.f;
  float heightScale_ = 1.f;
  float lowest_ = 0.f, highest_ = 0.f;  // of the scaled heights
};

}  // namespace bw
