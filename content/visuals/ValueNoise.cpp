/*
 * Hashes lattice corners into values and blends the four around a point, then sums such layers for
 * finer detail. The only state is the seed and the period, so equal inputs give equal results in
 * any order of calls.
 */
#include "content/visuals/ValueNoise.h"

#include <algorithm>
#include <cmath>

namespace bw::content {

namespace {

std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// In C++ % keeps the sign of the dividend: with a period of 64, -1 gives -1, which becomes 63.
int Wrap(int i, int period) {
  const int r = i % period;
  return r < 0 ? r + period : r;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Smooth(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

ValueNoise::ValueNoise(std::uint32_t seed, int period) : seed_(seed), period_(std::max(period, 1)) {}

float ValueNoise::Corner(int x, int y, int octave, int period) const {
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(Wrap(x, period)) * 0x9E3779B1U ^
                               Hash(static_cast<std::uint32_t>(Wrap(y, period)) + seed_ * 0x85EBCA77U +
                                    static_cast<std::uint32_t>(octave) * 0xC2B2AE3DU));
  // 24 bits fit a float exactly, and both 0 and 1 can occur.
  return static_cast<float>(h & 0xFFFFFFU) / static_cast<float>(0xFFFFFFU);
}

float ValueNoise::Octave(float x, float y, int octave, int period) const {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float a = Corner(ix, iy, octave, period), b = Corner(ix + 1, iy, octave, period);
  const float c = Corner(ix, iy + 1, octave, period), d = Corner(ix + 1, iy + 1, octave, period);
  const float bottom = a + (b - a) * tx, top = c + (d - c) * tx;
  return bottom + (top - bottom) * ty;
}

float ValueNoise::At(float x, float y) const { return Octave(x, y, 0, period_); }

float ValueNoise::Fractal(float x, float y, int octaves) const {
  float sum = 0.f, weight = 1.f, total = 0.f, scale = 1.f;
  int period = period_;
  for (int o = 0; o < std::max(octaves, 1); ++o) {
    sum += Octave(x * scale, y * scale, o, period) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2.f;
    // Doubles along with the scale, so each octave still repeats over the same span of x and y.
    period *= 2;
  }
  return sum / total;
}

}  // namespace bw::content
