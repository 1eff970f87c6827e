#pragma once

#include <memory>

#include "content/visuals/StandardMaterial.h"
#include "engine/render/Material.h"

namespace bw::content {

// One of each material level 1's scenery and truck draw with. Sharing them is what lets equal
// meshes draw as one instanced call and static batches merge by material.
struct Level1Materials {
  std::shared_ptr<Material> grass, road, stone, bark, needles, leaves;
  std::shared_ptr<Material> paint, cranePaint, metal, glass, lamps;
  // "Blend 2 Textures": clean tread blended towards mud by _Blend. Each truck wheel takes its own
  // copy when it starts, so mud builds up wheel by wheel.
  std::shared_ptr<Material> tyre, wheel;

  // Every material set up but for its pictures, which take a while to paint: loading spreads
  // the painting over the two steps below.
  static Level1Materials Make();
  void PaintGround();  // grass and road
  void PaintProps();   // stone, bark, needles, leaves and tyres
};

}  // namespace bw::content
