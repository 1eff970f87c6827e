/*
 * Keeps one ground table per world, searched in order by exact name; Set overwrites a matching
 * entry instead of adding a second.
 */
#include "vehicle/ZVC_GroundMaterials.h"

#include "engine/core/PerWorld.h"

namespace bw::vehicle {

ZVC_GroundMaterials& ZVC_GroundMaterials::Instance(World& world) {
  return PerWorld<ZVC_GroundMaterials>::Of(world);
}

// The result refers into the table itself, so don't hold it across a Set, which may move or
// overwrite entries.
const ZVC_GroundMaterial& ZVC_GroundMaterials::Find(std::string_view physicMaterialName) const {
  if (!physicMaterialName.empty())
    for (const auto& m : frictions)
      if (m.physicMaterial == physicMaterialName) return m;
  return defaultMaterial;
}

void ZVC_GroundMaterials::Set(ZVC_GroundMaterial material) {
  for (auto& m : frictions)
    if (m.physicMaterial == material.physicMaterial) {
      m = std::move(material);
      return;
    }
  frictions.push_back(std::move(material));
}

}  // namespace bw::vehicle
