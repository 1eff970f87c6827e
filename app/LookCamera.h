#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class World;
}

namespace bw::app {

// A script's own camera for pictures of one thing from a chosen side: it stays at an offset (in
// world axes) from its object, looking at it, over every camera of the scene. It lives in the
// scene it was made in and goes with it.
class LookCamera : public ComponentOf<LookCamera> {
 public:
  static constexpr const char* kObjectName = "ScriptLookCamera";
  static constexpr float kDepth = 1e6f;

  Ref<Transform> target;
  Vector3 offset;

  // Points the scene's look camera (made on first use) at `target`.
  static void Aim(World& world, Transform& target, Vector3 offset);
  void LateUpdate() override;
};

}  // namespace bw::app
