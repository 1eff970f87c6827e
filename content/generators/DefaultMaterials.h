#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/ReadContext.h"

namespace bw::content {

// The materials generated scenery draws with when a level names none: one of each per world,
// painted with the generated textures of the same name, so every generator that falls back
// shares them (which is what lets their meshes batch and instance together).
class DefaultMaterials {
 public:
  enum class Kind { Grass, Road, Bark, Needles, Leaves, Stone };

  static std::shared_ptr<Material> Get(ReadContext& ctx, Kind kind);
  // A plain "Standard" material of one colour, one per world for each name and colour.
  static std::shared_ptr<Material> Plain(ReadContext& ctx, const std::string& name, Color color, float gloss = 0.f);
};

}  // namespace bw::content
