#include "content/Level1Terrain.h"

#include <cmath>

namespace bw::content {

float Level1Terrain::HeightAt(float x, float z) {
  float fromRoad = std::fabs(x) - kRoadHalfWidth;
  if (fromRoad <= 0.f) return 0.f;
  // Banks rise gently from the road, with long swells on top.
  float bank = std::min(fromRoad * 0.18f, 9.f);
  float swell = 2.5f * std::sin(x * 0.045f) * std::cos(z * 0.03f) + 1.5f * std::sin((x + z) * 0.02f);
  float blend = std::min(fromRoad / 20.f, 1.f);
  return bank + blend * (swell + 2.5f);
}

}  // namespace bw::content
