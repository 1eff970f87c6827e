#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw {
class AudioClip;
class World;
}  // namespace bw

namespace bw::vehicle {

// How one kind of ground treats a tyre.
struct ZVC_GroundMaterial {
  std::string physicMaterial;    // name of the ground collider's physic material
  float forwardStiffness = 1.f;  // multiplies the tyre's forward grip; below 1 reads as mud
  float sidewaysStiffness = 1.f;
  float damp = 1.f;  // the wheel's damping rate on this ground (N·m·s): rolling resistance
  Ref<GameObject> groundParticles;
  std::shared_ptr<AudioClip> groundSound;
};

// The world's ground-material table, looked up by the name of the physic material under a wheel.
// Ground with no listed material (or none at all) uses defaultMaterial.
class ZVC_GroundMaterials {
 public:
  static ZVC_GroundMaterials& Instance(World& world);

  const ZVC_GroundMaterial& Find(std::string_view physicMaterialName) const;
  // Adds or replaces the entry of that material's name.
  void Set(ZVC_GroundMaterial material);

  std::vector<ZVC_GroundMaterial> frictions;
  ZVC_GroundMaterial defaultMaterial;
};

}  // namespace bw::vehicle
