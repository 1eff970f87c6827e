#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// The logging truck's and its trailer's bodies, each in its root object's space as the truck
// builder lays them out (z forward, y up, the origin at ride height over the axles' line). The
// tyres are separate (TyreMesh), posed by the wheels.
class TruckMeshes {
 public:
  // Submeshes of the body and the trailer; the crane uses kPaint for its own colour.
  static constexpr int kPaint = 0;
  static constexpr int kMetal = 1;
  static constexpr int kGlass = 2;
  static constexpr int kLamps = 3;  // one material for every lamp, coloured per vertex
  static constexpr int kSubmeshes = 4;

  // Cab over the front axle, frame rails, tanks, exhaust, the cab guard and two log bunks.
  static std::shared_ptr<Mesh> Body();
  // The knuckle-boom crane behind the cab, folded over the load.
  static std::shared_ptr<Mesh> Crane();
  // Drawbar, frame, two log bunks and fenders over a tandem axle.
  static std::shared_ptr<Mesh> Trailer();
};

}  // namespace bw::content
