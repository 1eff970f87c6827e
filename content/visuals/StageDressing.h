#pragma once

namespace bw {
class GameObject;
}

namespace bw::content {

// The looks of the stage volumes: glossy brown mud lying on the road over the mud hole, and a
// sheet of water over a wet stone bed at the ford. Drawn by children of the given objects, so
// the volumes themselves keep only what the game put on them. Nothing is made in a world that
// nothing draws.
class StageDressing {
 public:
  // `surface` is the mud's deformable trigger; its top is the mud hole's slab top.
  static void DressMudHole(GameObject& surface);
  // `ford` is the water volume standing on the road.
  static void DressFord(GameObject& ford);
  static void DressCoolingPool(GameObject& pool);
};

}  // namespace bw::content
