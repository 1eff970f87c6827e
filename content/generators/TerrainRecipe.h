#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/generators/RoadPath.h"
#include "content/generators/TerrainGrid.h"
#include "content/visuals/ValueNoise.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace bw::content {

// How the ground rises from the road's flat band, `d` metres out: a bank of `slope` (negative
// falls away) up to `max` metres of rise or fall, plus `lift` and the swells, which fade in over
// the first `blend` metres.
struct BankShape {
  float slope = 0.18f;
  float max = 9.f;
  float blend = 20.f;
  float lift = 2.5f;

  float Height(float d, float relief) const;
};

// A stretch of road where a bank differs from the usual one (a cliff edge, a river below the
// road), eased in and out over `fade` metres at both ends. Only what it names is changed.
struct BankSection {
  float from = 0.f, to = 0.f, fade = 15.f;
  bool left = true, right = true;
  std::optional<float> slope, max, blend, lift;

  BankShape Over(BankShape base) const;
  // 0 outside the stretch and its fades, 1 inside.
  float Weight(float along) const;
};

// A long sine wave over the hills: `amplitude` metres, `length` metres from crest to crest,
// running towards `direction` degrees (0 along +x, 90 along +z).
struct Swell {
  float amplitude = 0.f, length = 100.f, direction = 0.f, phase = 0.f;
};

// Smooth random bumps: `amplitude` metres up and down, features about `scale` metres across.
struct TerrainNoise {
  float amplitude = 0.f, scale = 60.f;
  int octaves = 3;
  std::uint32_t seed = 1;
};

// A round hollow (positive depth) or mound, on the road too: mud holes, a ford's dip.
struct Pit {
  float x = 0.f, z = 0.f, radius = 1.f, depth = 0.f;
};

// The shape of a level's ground as numbers: its area and grid, the road through it, and what
// rises beside the road. The defaults are the wooded valley: a straight flat road along +z with
// gentle banks and long swells.
class TerrainRecipe {
 public:
  Vector2 corner{-200.f, -100.f};
  Vector2 size{400.f, 400.f};
  int resolution = 256;

  std::shared_ptr<RoadPath> road;  // made from the area's middle line when unset
  float halfWidth = 6.f;            // drawn as road
  float flat = 6.f;                 // level across, at the road's height

  BankShape left, right;
  std::vector<BankSection> sections;
  std::vector<Swell> swells = DefaultSwells();
  TerrainNoise noise;
  std::vector<Pit> pits;
  std::shared_ptr<const Texture> heightmap;  // the red channel, top row at the far (+z) edge
  float heightScale = 20.f;                  // metres for a full channel

  static std::vector<Swell> DefaultSwells();

  // Readies the road's index over the area; call once the numbers are set.
  void Prepare();
  float HeightAt(float x, float z) const;
  // Every grid point's height, and with `roadCoords` where it lies against the road.
  TerrainGrid Sample(bool roadCoords) const;

 private:
  // What rises off the road besides the banks, all but the swells (noise, the height map).
  float Bumps(float x, float z) const;
  float Swells(float x, float z) const;
  float Height(float x, float z, const RoadPoint& near, float relief) const;

  // A swell as a plane wave: amplitude * sin(kx x + kz z + phase).
  struct Wave {
    float amplitude, kx, kz, phase;
  };
  std::vector<Wave> waves_;
  std::optional<ValueNoise> noiseField_;
};

}  // namespace bw::content
