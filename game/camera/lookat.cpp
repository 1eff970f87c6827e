/*
 * Aims afresh each frame, so a moving target is tracked; an empty lookto leaves the rotation
 * alone.
 */
#include "game/camera/lookat.h"

namespace bw::game {

void lookat::Update() {
  if (const Transform* target = lookto.get()) transform().LookAt(target->position());
}

}  // namespace bw::game
