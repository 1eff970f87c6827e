#include "game/common/RandomOneShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace bw::game {

void PlayRandomOneShot(Component& owner, const std::vector<std::shared_ptr<AudioClip>>& clips) {
  if (clips.empty()) return;
  const auto& clip = clips[static_cast<size_t>(owner.world().random().Range(0, static_cast<int>(clips.size())))];
  AudioSource* source = owner.GetComponent<AudioSource>();
  if (!source) {
    source = &owner.gameObject().AddComponent<AudioSource>();
    source->playOnAwake = false;
  }
  source->PlayOneShot(clip);
}

}  // namespace bw::game
