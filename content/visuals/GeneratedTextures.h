#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace bw::content {

// The levels' surfaces, painted in code from seeded noise so the build needs no image files.
// Every call with the same look makes a new texture with the same pixels; the defaults are the
// wooded valley's. A seed moves the noise, never the tiling: ground, stone and water textures
// tile whatever the seed.

// Meadow: dark and light patches, drier straw-coloured ones by `dryness`, and, with `snow` above
// zero, that share (roughly) of the ground under white drifts.
struct GrassLook {
  Color dark{0.20f, 0.33f, 0.11f}, light{0.36f, 0.50f, 0.17f}, dry{0.52f, 0.49f, 0.25f};
  float dryness = 0.55f;
  float snow = 0.f;
  Color snowColor{0.90f, 0.92f, 0.95f};
  std::uint32_t seed = 0;
};
// A dirt track with two ruts; its verges are the grass look's, so they match the meadow beside.
struct RoadLook {
  Color dirtDark{0.36f, 0.28f, 0.19f}, dirtLight{0.53f, 0.43f, 0.31f}, gravel{0.52f, 0.47f, 0.4f};
  Color rut{0.24f, 0.18f, 0.12f};
  std::uint32_t seed = 0;
  GrassLook grass;
};
struct MudLook {
  Color dark{0.17f, 0.12f, 0.08f}, light{0.33f, 0.24f, 0.15f}, wet{0.11f, 0.08f, 0.055f};
  std::uint32_t seed = 0;
};
// Plates split by dark cracks (`cracks`: how much of the bark is crack, 0 for none); `marks` adds
// short dark dashes across the trunk, as birch bark has.
struct BarkLook {
  Color dark{0.20f, 0.13f, 0.08f}, light{0.42f, 0.30f, 0.20f};
  float cracks = 0.38f;
  float marks = 0.f;
  std::uint32_t seed = 0;
};
// Two colours in fractal clumps: needles, leaves.
struct ClumpLook {
  Color dark{0.08f, 0.20f, 0.09f}, light{0.19f, 0.35f, 0.14f};
  std::uint32_t seed = 0;
};
struct StoneLook {
  Color dark{0.40f, 0.40f, 0.38f}, light{0.62f, 0.61f, 0.58f}, moss{0.42f, 0.48f, 0.28f};
  float mossAmount = 0.8f;
  float snow = 0.f;  // share of the top under snow
  std::uint32_t seed = 0;
};

std::shared_ptr<Texture> GrassTexture(const GrassLook& look = {});
// Across the road's flat band in u (verge, dirt track with two ruts, verge), along it in v; tiles
// along v.
std::shared_ptr<Texture> RoadTexture(const RoadLook& look = {});
std::shared_ptr<Texture> MudTexture(const MudLook& look = {});
// u around the trunk, v up it.
std::shared_ptr<Texture> BarkTexture(const BarkLook& look = {});
std::shared_ptr<Texture> NeedlesTexture(const ClumpLook& look = {});
std::shared_ptr<Texture> StoneTexture(const StoneLook& look = {});
// u across the tyre from sidewall to sidewall, v once around it.
std::shared_ptr<Texture> TyreTreadTexture();
std::shared_ptr<Texture> TyreMudTexture();
// Grey-green ripples whose channels differ, which is what tilts the water shader's normal.
std::shared_ptr<Texture> WaterRippleTexture();

// White icons on transparency, tinted by the images that show them: a four-bladed cooling fan
// and a thermometer.
std::shared_ptr<Texture> FanTexture();
std::shared_ptr<Texture> TempTexture();
// A round target for marking things in the world: a ring with four ticks pointing in and a dot,
// white with a dark outline so it reads over sky and foliage alike.
std::shared_ptr<Texture> TargetRingTexture();
// A hand pointing up, white with a dark outline, 4:3 across.
std::shared_ptr<Texture> PointingHandTexture();
// A closed padlock, white with a dark outline and keyhole, for controls that are locked.
std::shared_ptr<Texture> PadlockTexture();

}  // namespace bw::content
