#pragma once

#include <memory>
#include <vector>

namespace bw {
class AudioClip;
class Component;
}  // namespace bw

namespace bw::game {

// Plays one of the clips, picked uniformly with the world's random source, as a one-shot on the
// owner's own sound source; an object without one gets a silent-at-start source the first time.
// An empty list plays nothing.
void PlayRandomOneShot(Component& owner, const std::vector<std::shared_ptr<AudioClip>>& clips);

}  // namespace bw::game
