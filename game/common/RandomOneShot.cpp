/*
 * Draws one clip at random and sounds it through the owner's audio source; a source added on the
 * first call is found and reused by later ones.
 */
#include "game/common/RandomOneShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace bw::game {

void PlayRandomOneShot(Component& owner, const std::vector<std::shared_ptr<AudioClip>>& clips) {
  if (clips.empty()) return;
  const std::shared_ptr<AudioClip> clip = owner.world().random().Pick(clips);
  AudioSource* source = owner.GetComponent<AudioSource>();
  if (!source) {
    source = &owner.gameObject().AddComponent<AudioSource>();
    source->playOnAwake = false;
  }
  source->PlayOneShot(clip);
}

}  // namespace bw::game
