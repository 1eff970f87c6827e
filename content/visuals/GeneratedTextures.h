#pragma once

#include <memory>

#include "engine/core/Texture.h"

namespace bw::content {

// Level 1's surfaces, painted in code from seeded noise so the build needs no image files. Every
// call makes a new texture with the same pixels. Ground, stone and water textures tile.
std::shared_ptr<Texture> GrassTexture();
// Across the road's flat band in u (verge, dirt track with two ruts, verge), along it in v; tiles
// along v, and its verges match the grass beside it.
std::shared_ptr<Texture> RoadTexture();
std::shared_ptr<Texture> MudTexture();
// u around the trunk, v up it.
std::shared_ptr<Texture> BarkTexture();
std::shared_ptr<Texture> NeedlesTexture();
std::shared_ptr<Texture> StoneTexture();
// u across the tyre from sidewall to sidewall, v once around it.
std::shared_ptr<Texture> TyreTreadTexture();
std::shared_ptr<Texture> TyreMudTexture();
// Grey-green ripples whose channels differ, which is what tilts the water shader's normal.
std::shared_ptr<Texture> WaterRippleTexture();

// White icons on transparency, tinted by the images that show them: a four-bladed cooling fan
// and a thermometer.
std::shared_ptr<Texture> FanTexture();
std::shared_ptr<Texture> TempTexture();
// A hand pointing up, white with a dark outline, 4:3 across.
std::shared_ptr<Texture> PointingHandTexture();

}  // namespace bw::content
