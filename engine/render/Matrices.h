#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace bw {

class Transform;

// Bridges between the engine's math types and GLM's, which the renderer computes with.
inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 ToVector3(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Translation * rotation * scale, with the rotation's columns taken from the quaternion itself so
// the matrix turns vectors exactly as Quaternion * Vector3 does.
glm::mat4 TrsMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
// The full chain of local poses up to the root, so non-uniform scale under rotation is exact.
glm::mat4 LocalToWorldMatrix(const Transform& transform);
// The box that holds the transformed box.
Bounds TransformBounds(const glm::mat4& m, const Bounds& local);

}  // namespace bw
