#pragma once

#include "engine/core/Component.h"

namespace bw {

// Where the world is heard from: the object it sits on (the main camera, normally), after
// everything has moved in the frame.
class AudioListener : public ComponentOf<AudioListener> {
 public:
  void LateUpdate() override;
};

}  // namespace bw
