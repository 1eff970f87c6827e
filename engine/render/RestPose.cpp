/*
 * Stores local positions and rotations of the bones still alive, replacing any earlier capture,
 * and writes them back on Restore; scale is left alone.
 */
#include "engine/render/RestPose.h"

namespace bw {

void RestPose::Capture(const std::vector<Ref<Transform>>& bones) {
  entries_.clear();
  for (const Ref<Transform>& bone : bones)
    if (bone) entries_.push_back({bone, bone->localPosition(), bone->localRotation()});
  captured_ = true;
}

void RestPose::Restore() const {
  for (const Entry& e : entries_)
    if (Transform* bone = e.bone.get()) {
      bone->SetLocalPosition(e.position);
      bone->SetLocalRotation(e.rotation);
    }
}

}  // namespace bw
