#pragma once

#include <cstdint>

namespace bw::content {

// Smooth seeded noise on a square lattice that repeats every `period` cells, so textures made
// from it tile without a seam. Values come from hashing the lattice corners: no tables, the same
// numbers on every platform.
class ValueNoise {
 public:
  ValueNoise(std::uint32_t seed, int period);

  // 0..1 at (x, y) in lattice cells.
  float At(float x, float y) const;
  // Octaves at doubling frequency and halving weight, normalised back into 0..1; still tiles.
  float Fractal(float x, float y, int octaves) const;

 private:
  float Corner(int x, int y, int octave, int period) const;
  float Octave(float x, float y, int octave, int period) const;

  std::uint32_t seed_;
  int period_;
};

}  // namespace bw::content
