#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A heavy truck tyre on a steel wheel, rolling about its x axis as wheel poses do: the rubber
// (submesh 0, the tread texture running once around) and the dished wheel with its hub, the same
// on both faces so one mesh serves either side. Sized for the truck builder's 0.55 m wheels.
class TyreMesh {
 public:
  static constexpr int kRubberSubmesh = 0;
  static constexpr int kWheelSubmesh = 1;

  static std::shared_ptr<Mesh> Build(float radius);
};

}  // namespace bw::content
