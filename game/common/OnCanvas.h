#pragma once

#include "engine/core/World.h"
#include "game/common/SceneNames.h"

namespace bw::game {

// The T on the level's "Canvas" object, where the level controller, the crane and the camera rig
// sit together; null when there is no canvas or it has no T.
template <class T>
T* OnCanvas(const World& world) {
  GameObject* canvas = world.Find(names::kCanvas);
  return canvas ? canvas->GetComponent<T>() : nullptr;
}

}  // namespace bw::game
