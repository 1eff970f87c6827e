/*
 * Builds model matrices from the engine's poses, climbing the parents recursively for a full
 * chain, and carries bounding boxes through them.
 */
#include "engine/render/Matrices.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace bw {

glm::mat4 TrsMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Vector3 x = rotation * Vector3::right() * scale.x;
  const Vector3 y = rotation * Vector3::up() * scale.y;
  const Vector3 z = rotation * Vector3::forward() * scale.z;
  glm::mat4 m(1.f);
  m[0] = {x.x, x.y, x.z, 0.f};
  m[1] = {y.x, y.y, y.z, 0.f};
  m[2] = {z.x, z.y, z.z, 0.f};
  m[3] = {position.x, position.y, position.z, 1.f};
  return m;
}

glm::mat4 LocalToWorldMatrix(const Transform& t) {
  glm::mat4 local = TrsMatrix(t.localPosition(), t.localRotation(), t.localScale());
  // The parent goes on the left, so a point takes its own local pose first and the root's last.
  return t.parent() ? LocalToWorldMatrix(*t.parent()) * local : local;
}

Bounds TransformBounds(const glm::mat4& m, const Bounds& local) {
  // The centre moves with the matrix; each world half-extent is the sum of the absolute
  // contributions of the local half-extents.
  const glm::vec4 c = m * glm::vec4(ToGlm(local.center), 1.f);
  const glm::vec3 e = ToGlm(local.extents);
  glm::vec3 out(0.f);
  // GLM indexes the column first. With a 90 degree turn about z, extents (2, 1, 0) become (1, 2,
  // 0); absolute values keep negative entries from shrinking the box.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out[row] += std::fabs(m[col][row]) * e[col];
  Bounds b;
  b.center = {c.x, c.y, c.z};
  b.extents = ToVector3(out);
  return b;
}

}  // namespace bw
