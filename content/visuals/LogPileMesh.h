#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// Logs stacked at a landing: `rows` rows, each a log fewer than the one under it, lying along x
// with their ends a little uneven by the seed. Bark on submesh 0, the sawn ends on submesh 1.
// Centred on the origin, resting on the ground.
class LogPileMesh {
 public:
  static constexpr int kBarkSubmesh = 0;
  static constexpr int kEndSubmesh = 1;

  static std::shared_ptr<Mesh> Build(float length, float radius, int rows, std::uint32_t seed);
};

}  // namespace bw::content
