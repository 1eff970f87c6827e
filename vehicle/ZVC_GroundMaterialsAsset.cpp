/*
 * Copies the scene's grounds in list order, so a name listed twice keeps its later entry.
 */
#include "vehicle/ZVC_GroundMaterialsAsset.h"

namespace bw::vehicle {

void ZVC_GroundMaterialsAsset::Awake() {
  ZVC_GroundMaterials& table = ZVC_GroundMaterials::Instance(world());
  for (const ZVC_GroundMaterial& m : frictions) table.Set(m);
}

}  // namespace bw::vehicle
