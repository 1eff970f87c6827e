#pragma once

namespace bw {
class GenerateContext;
}

namespace bw::content {

// "RoadRoute": fills the StageRoute on its object (adding one when data gave none) with
// waypoints down a terrain's road, from `from` to `to` metres along it (negative: back from the
// road's end) every `spacing` metres, the last one at `to`, so a stage on a winding road is
// driven by distances rather than hand-placed points. `offset` moves them across the road.
class RouteGenerator {
 public:
  static void Run(GenerateContext& g);
};

}  // namespace bw::content
