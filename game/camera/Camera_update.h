#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// Hooks a scene's controls may call when the camera is switched on or off, or set as the main
// one. Nothing needs to happen at those moments yet, so they are kept as places to hang it.
class Camera_update : public ComponentOf<Camera_update> {
 public:
  void CameraActive() {}
  void CameraInactive() {}
  void Main() {}
};

}  // namespace bw::game
