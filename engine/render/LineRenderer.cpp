/*
 * Keeps a line's points in one list and converts them to world space on request. Writes outside
 * the list are ignored and reads outside it give zero.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace bw {

LineRenderer::LineRenderer() : positions_(2) {}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  // Copied before the resize: growing 2 points to 5 repeats the second three times, and an empty
  // list grows with zeros.
  const Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
  positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> out;
  out.reserve(positions_.size());
  for (const Vector3& p : positions_) out.push_back(transform().TransformPoint(p));
  return out;
}

}  // namespace bw
