#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace bw {

// A ribbon through a few points that always faces the camera: the crane's cable.
class LineRenderer : public ComponentOf<LineRenderer> {
 public:
  LineRenderer();
  ~LineRenderer() override;

  // World positions by default; with useWorldSpace off they are in the object's local space.
  bool useWorldSpace = true;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor = Color::black();
  Color endColor = Color::black();
  // Drawn with "Particles/Unlit" and no texture when left null.
  std::shared_ptr<Material> material;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Points past the end are added as copies of the last one; shrinking drops the tail.
  void SetPositionCount(int count);
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // The points where they are drawn, in world space.
  std::vector<Vector3> WorldPositions() const;

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace bw
