#pragma once

#include <string>

#include "engine/core/Math.h"

namespace bw {
class GenerateContext;
}

namespace bw::content {

// "Rocks", "Undergrowth" and "Scatter": still things beside a terrain's road that are only seen
// (boulders, bushes the trucks push through, snow patches), so they are made in drawn worlds
// only. They keep clear of the trees, and are merged into one static batch on the generator's
// object, made in order along each side of the road so what the camera sees of a side is a run
// of neighbours in the batch. With "tilt" each piece leans with the ground's slope (snow patches,
// fallen leaves). The three differ only in their defaults.
class ScatterGenerator {
 public:
  struct Defaults {
    const char* generator;
    int count;
    int seed;
    float verge;
    Vector2 vergeReach, reach;
    Vector3 minSize, maxSize;
    float sink;  // of each one's height, into the ground
    int shapes;
    bool leafy;
    int shapeSeed;
    bool leaves;  // the leaves material, else stone
    const char* name;
    float avoidGap;
  };
  static const Defaults kRocks, kUndergrowth, kScatter;

  static void Run(GenerateContext& g, const Defaults& defaults);
};

}  // namespace bw::content
