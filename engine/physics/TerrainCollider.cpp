#include "engine/physics/TerrainCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/World.h"

namespace bw {

namespace {

// Bullet's heightfield reads the heights it was built from for as long as it lives, so the
// shape owns them; they are set up before the shape (base order) and outlive it.
struct HeightArray {
  std::vector<float> heights;
  explicit HeightArray(std::vector<float> h) : heights(std::move(h)) {}
};

class OwnedHeightfieldShape : private HeightArray, public btHeightfieldTerrainShape {
 public:
  OwnedHeightfieldShape(int resolution, std::vector<float> h, float lowest, float highest)
      : HeightArray(std::move(h)),
        btHeightfieldTerrainShape(resolution, resolution, heights.data(), lowest, highest, 1, false) {}
};

}  // namespace

void TerrainCollider::SetHeights(int resolution, std::vector<float> heights) {
  resolution_ = resolution;
  heights_ = std::make_shared<const std::vector<float>>(std::move(heights));
  UpdateRange();
  ShapeChanged();
}

void TerrainCollider::SetSize(float sizeX, float sizeZ) {
  sizeX_ = sizeX;
  sizeZ_ = sizeZ;
  ShapeChanged();
}

void TerrainCollider::SetHeightScale(float scale) {
  heightScale_ = scale;
  UpdateRange();
  ShapeChanged();
}

void TerrainCollider::UpdateRange() {
  lowest_ = highest_ = 0.f;
  if (!heights_ || heights_->empty()) return;
  auto [low, high] = std::minmax_element(heights_->begin(), heights_->end());
  lowest_ = std::min(*low * heightScale_, *high * heightScale_);
  highest_ = std::max(*low * heightScale_, *high * heightScale_);
}

Vector3 TerrainCollider::ShapeOffset() const {
  // Bullet centres the grid on its bounding box; our origin is its low corner.
  return {sizeX_ * 0.5f, (lowest_ + highest_) * 0.5f, sizeZ_ * 0.5f};
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(Vector3 scale) const {
  if (!heights_) return nullptr;
  size_t points = static_cast<size_t>(std::max(resolution_, 0)) * static_cast<size_t>(std::max(resolution_, 0));
  if (resolution_ < 2 || heights_->size() != points || sizeX_ <= 0.f || sizeZ_ <= 0.f) {
    world().log().Error("TerrainCollider on '" + name() + "' needs resolution x resolution heights and a size; "
                        "it is left out.");
    return nullptr;
  }
  std::vector<float> scaled(*heights_);
  for (float& h : scaled) h *= heightScale_;
  float cell = static_cast<float>(resolution_ - 1);
  auto shape = std::make_unique<OwnedHeightfieldShape>(resolution_, std::move(scaled), lowest_, highest_);
  shape->setLocalScaling(btVector3(sizeX_ / cell * scale.x, scale.y, sizeZ_ / cell * scale.z));
  shape->buildAccelerator();
  return shape;
}

}  // namespace bw
