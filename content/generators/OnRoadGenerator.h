#pragma once

namespace bw {
class GenerateContext;
}

namespace bw::content {

// "OnRoad": puts its object at a place on a terrain's road, on the ground: `along` metres from
// the road's start (negative: back from its end), `offset` metres across (right positive),
// `height` over the ground, turned to face along the road (plus `yaw` degrees) unless `align` is
// false, and pitched with the road's climb when `tilt` is set. What the object holds (a stage's start point, finish volume and gate) comes with it, so
// a level on a winding road is written by distances rather than worked-out coordinates.
class OnRoadGenerator {
 public:
  static void Run(GenerateContext& g);
};

}  // namespace bw::content
