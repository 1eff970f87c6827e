/*
 * Copies a bone's pose to its object, doing nothing without one.
 */
#include "content/visuals/BonePoint.h"

namespace bw::content {

void BonePoint::Place() {
  if (const Transform* b = bone.get()) transform().SetPositionAndRotation(b->TransformPoint(offset), b->rotation());
}

}  // namespace bw::content
