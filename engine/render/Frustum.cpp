#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace bw {

Frustum::Frustum(const glm::mat4& m) {
  // Rows of the matrix combine into the clip planes (-w <= x, y, z <= w).
  const glm::mat4 t = glm::transpose(m);
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes_) {
    const float len = glm::length(glm::vec3(p));
    if (len > 0.f) p /= len;
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  const glm::vec3 c(box.center.x, box.center.y, box.center.z);
  const glm::vec3 e(box.extents.x, box.extents.y, box.extents.z);
  for (const glm::vec4& p : planes_) {
    // Distance of the centre, and how far the box reaches along the plane's normal.
    const float d = glm::dot(glm::vec3(p), c) + p.w;
    const float r = glm::dot(glm::abs(glm::vec3(p)), e);
    if (d + r < 0.f) return false;
  }
  return true;
}

}  // namespace bw
