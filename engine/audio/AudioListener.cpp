/*
 * Sends the object's current position, forward and up to the world's audio system on each
 * LateUpdate.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {

void AudioListener::LateUpdate() {
  const Transform& t = transform();
  world().audio().SetListenerPose(t.position(), t.forward(), t.up());
}

}  // namespace bw
