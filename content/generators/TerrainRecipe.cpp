/*
 * Computes the ground's height at a point from the road's height, the bank on that side, the
 * relief (swells, noise, height map) and the pits. Prepare must run first, and again after the
 * numbers change: it supplies a missing road, indexes it, and turns swells and noise into the
 * forms the height functions read. HeightAt answers for a single position, while Sample fills the
 * whole grid with the same formula, using sine tables for the swells.
 */
#include "content/generators/TerrainRecipe.h"

#include <algorithm>
#include <cmath>


namespace bw::content {

// The default bank 10 metres out, with relief 1, gives min(10 * 0.18, 9) = 1.8, plus half of 2.5 +
// 1 as d / blend is 0.5: 3.55 metres. The sign of max doesn't matter. With a blend above 0 the
// result starts from 0 at d = 0, so the bank meets the flat band without a step.
float BankShape::Height(float d, float relief) const {
  const float bank = slope >= 0.f ? std::min(d * slope, std::fabs(max)) : std::max(d * slope, -std::fabs(max));
  const float fadeIn = blend > 0.f ? std::min(d / blend, 1.f) : 1.f;
  return bank + fadeIn * (lift + relief);
}

BankShape BankSection::Over(BankShape base) const {
  if (slope) base.slope = *slope;
  if (max) base.max = *max;
  if (blend) base.blend = *blend;
  if (lift) base.lift = *lift;
  return base;
}

float BankSection::Weight(float along) const {
  if (along >= from && along <= to) return 1.f;
  if (fade <= 0.f) return 0.f;
  const float out = along < from ? from - along : along - to;
  // Smoothstep, level at both ends of the fade. For from = 100 and fade = 20, along = 95 is 5
  // metres out: t = 0.75 and the weight is about 0.84.
  const float t = std::clamp(1.f - out / fade, 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

std::vector<Swell> TerrainRecipe::DefaultSwells() {
  // 2.5 sin(0.045 x) cos(0.03 z) + 1.5 sin(0.02 (x + z)), as three plane waves.
  const float k1 = std::hypot(0.045f, 0.03f), k2 = std::hypot(0.02f, 0.02f);
  // The product of sine and cosine splits into two waves of half the amplitude, running at a1 and
  // -a1, hence 1.25 twice.
  const float a1 = std::atan2(0.03f, 0.045f) * kRad2Deg;
  return {{1.25f, 2.f * kPi / k1, a1, 0.f}, {1.25f, 2.f * kPi / k1, -a1, 0.f}, {1.5f, 2.f * kPi / k2, 45.f, 0.f}};
}

void TerrainRecipe::Prepare() {
  if (!road || road->empty()) {
    const float x = corner.x + size.x * 0.5f;
    road = std::make_shared<RoadPath>(std::vector<Vector3>{{x, 0.f, corner.y}, {x, 0.f, corner.y + size.y}}, false, 2.f);
  }
  flat = std::max(flat, 0.f);
  // Buckets of about eight grid cells; the area a little beyond the grid, for edge normals.
  const float cell = std::max(4.f, 8.f * std::max(size.x, size.y) / static_cast<float>(std::max(resolution - 1, 1)));
  // With the default area and resolution a bucket is 8 * 400 / 255, about 12.5 metres; fine grids
  // are held at 4.
  road->Index(corner - Vector2(cell, cell), corner + size + Vector2(cell, cell), cell);
  // Rebuilt from nothing, so a second call doesn't add the swells twice.
  waves_.clear();
  for (const Swell& w : swells) {
    if (w.length <= 0.f) continue;
    const float k = 2.f * kPi / w.length, a = w.direction * kDeg2Rad;
    waves_.push_back({w.amplitude, k * std::cos(a), k * std::sin(a), w.phase * kDeg2Rad});
  }
  noiseField_.reset();
  if (noise.amplitude != 0.f) noiseField_.emplace(noise.seed, 4096);
}

float TerrainRecipe::Swells(float x, float z) const {
  float h = 0.f;
  for (const Wave& w : waves_) h += w.amplitude * std::sin(w.kx * x + w.kz * z + w.phase);
  return h;
}

float TerrainRecipe::Bumps(float x, float z) const {
  float h = 0.f;
  if (noiseField_ && noise.scale > 0.f)
    h += noise.amplitude * (2.f * noiseField_->Fractal(x / noise.scale + 2048.f, z / noise.scale + 2048.f,
                                                      std::clamp(noise.octaves, 1, 8)) -
                            1.f);
  if (heightmap && heightmap->width > 0 && heightmap->height > 0 &&
      heightmap->rgba.size() >= static_cast<size_t>(heightmap->width) * static_cast<size_t>(heightmap->height) * 4) {
    const int w = heightmap->width, hh = heightmap->height;
    const float u = std::clamp((x - corner.x) / size.x, 0.f, 1.f) * static_cast<float>(w - 1);
    // Flipped, because row 0 of the image is the far edge: the largest z gives v = 0.
    const float v = (1.f - std::clamp((z - corner.y) / size.y, 0.f, 1.f)) * static_cast<float>(hh - 1);
    const int i = std::min(static_cast<int>(u), std::max(w - 2, 0)), j = std::min(static_cast<int>(v), std::max(hh - 2, 0));
    auto red = [&](int px, int py) {
      px = std::clamp(px, 0, w - 1);
      py = std::clamp(py, 0, hh - 1);
      return static_cast<float>(heightmap->rgba[(static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 4]) /
             255.f;
    };
    const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    const float top = red(i, j) + (red(i + 1, j) - red(i, j)) * fu;
    const float bottom = red(i, j + 1) + (red(i + 1, j + 1) - red(i, j + 1)) * fu;
    h += heightScale * (top + (bottom - top) * fv);
  }
  return h;
}

float TerrainRecipe::Height(float x, float z, const RoadPoint& near, float relief) const {
  float h = near.position.y;
  // Inside the flat band d is 0 or less, so banks, sections and relief are all skipped and the
  // road's height stands. Pits still apply.
  const float d = near.distance - flat;
  if (d > 0.f) {
    const bool onLeft = near.offset < 0.f;
    const BankShape& base = onLeft ? left : right;
    h += base.Height(d, relief);
    for (const BankSection& s : sections) {
      if (!(onLeft ? s.left : s.right)) continue;
      const float w = s.Weight(near.along);
      // Adds the weighted difference from the base bank: where that gives 2 metres and the section
      // 6, a weight of 0.5 makes 4. Overlapping sections add their differences, so their order in
      // the list carries no priority.
      if (w > 0.f) h += w * (s.Over(base).Height(d, relief) - base.Height(d, relief));
    }
  }
  for (const Pit& p : pits) {
    if (p.radius <= 0.f) continue;
    const float dx = x - p.x, dz = z - p.z;
    // Falls smoothly to nothing at the rim. A pit of radius 5 and depth 0.5 has f = 1 - 9 / 25 =
    // 0.64 at 3 metres out, so it lowers the ground by 0.5 * 0.41, about 0.2 metres.
    const float f = 1.f - (dx * dx + dz * dz) / (p.radius * p.radius);
    if (f > 0.f) h -= p.depth * f * f;
  }
  return h;
}

float TerrainRecipe::HeightAt(float x, float z) const {
  return Height(x, z, road->Nearest(x, z), Swells(x, z) + Bumps(x, z));
}

TerrainGrid TerrainRecipe::Sample(bool roadCoords) const {
  TerrainGrid grid;
  grid.corner = corner;
  grid.size = size;
  grid.resolution = resolution;
  const size_t n = static_cast<size_t>(resolution);
  grid.heights.resize(n * n);
  if (roadCoords) {
    grid.roadOffset.resize(n * n);
    grid.roadAlong.resize(n * n);
  }
  // The swells split into a row part and a column part (sin(a + b) = sin a cos b + cos a sin b),
  // so the grid costs a few multiplications a point instead of a sine per swell.
  const size_t waves = waves_.size();
  std::vector<float> sinX(waves * n), cosX(waves * n), sinZ(waves * n), cosZ(waves * n);
  for (size_t w = 0; w < waves; ++w)
    for (size_t k = 0; k < n; ++k) {
      const float ax = waves_[w].kx * grid.X(static_cast<int>(k));
      const float az = waves_[w].kz * grid.Z(static_cast<int>(k)) + waves_[w].phase;
      // The amplitude goes into the x tables only; in the z tables as well it would count squared.
      sinX[w * n + k] = waves_[w].amplitude * std::sin(ax);
      cosX[w * n + k] = waves_[w].amplitude * std::cos(ax);
      sinZ[w * n + k] = std::sin(az);
      cosZ[w * n + k] = std::cos(az);
    }
  for (int j = 0; j < resolution; ++j)
    for (int i = 0; i < resolution; ++i) {
      const float x = grid.X(i), z = grid.Z(j);
      const RoadPoint near = road->Nearest(x, z);
      float relief = 0.f;
      // Must match the flat test in Height, which ignores relief there; skipping it saves the
      // noise and height map reads.
      if (near.distance > flat) {
        for (size_t w = 0; w < waves; ++w)
          relief += sinX[w * n + static_cast<size_t>(i)] * cosZ[w * n + static_cast<size_t>(j)] +
                    cosX[w * n + static_cast<size_t>(i)] * sinZ[w * n + static_cast<size_t>(j)];
        relief += Bumps(x, z);
      }
      const size_t k = static_cast<size_t>(j) * n + static_cast<size_t>(i);
      grid.heights[k] = Height(x, z, near, relief);
      if (roadCoords) {
        grid.roadOffset[k] = near.offset;
        grid.roadAlong[k] = near.along;
      }
    }
  return grid;
}

}  // namespace bw::content
