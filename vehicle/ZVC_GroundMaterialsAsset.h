#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "vehicle/ZVC_GroundMaterials.h"

namespace bw::vehicle {

// A scene's ground kinds (mud, gravel, ...) as its author lists them: added to the world's
// ground-material table when the scene wakes, replacing entries of the same material name.
class ZVC_GroundMaterialsAsset : public ComponentOf<ZVC_GroundMaterialsAsset> {
 public:
  std::vector<ZVC_GroundMaterial> frictions;

  void Awake() override;
};

}  // namespace bw::vehicle
