#pragma once

#include <string>

#include "engine/core/World.h"

namespace bw::test {

// A world for tests: in-memory store, captured and muted log, the game's assets, English labels,
// and a clock that advances by a fixed frame time, so every run is repeatable.
class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit TestWorld(std::string storePath = ":memory:", std::uint64_t seed = 1234);

  World& operator*() { return world; }
  World* operator->() { return &world; }

  void Step(int frames = 1, double dt = kFrame);
  // Steps frames until `seconds` of real time have passed.
  void RunFor(double seconds, double dt = kFrame);

  World world;
};

}  // namespace bw::test
