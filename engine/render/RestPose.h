#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {

// The local poses of a set of bones, kept so a rig can be put back the way it was built before
// each frame's posing. Bones destroyed since are skipped.
class RestPose {
 public:
  void Capture(const std::vector<Ref<Transform>>& bones);
  void Restore() const;
  bool captured() const { return captured_; }

 private:
  struct Entry {
    Ref<Transform> bone;
    Vector3 position;
    Quaternion rotation;
  };
  std::vector<Entry> entries_;
  bool captured_ = false;
};

}  // namespace bw
