/*
 * Registers the follow camera, so data can choose its target and tune its distance, height and
 * damping. Snap is the one entry that acts; the others are plain members written directly.
 */
#include "content/types/EngineTypeParts.h"
#include "engine/render/SmoothFollow.h"

namespace bw::content {

void RegisterEngineCameraTypes(TypeRegistry& types) {
  types.Component<SmoothFollow>("SmoothFollow")
      .Field("target", &SmoothFollow::target)
      .Field("targetName", &SmoothFollow::targetName)
      .Field("distance", &SmoothFollow::distance)
      .Field("height", &SmoothFollow::height)
      .Field("rotationDamping", &SmoothFollow::rotationDamping)
      .Field("heightDamping", &SmoothFollow::heightDamping)
      .Field("snapAtStart", &SmoothFollow::snapAtStart)
      .Method("Snap", &SmoothFollow::Snap);
}

}  // namespace bw::content
