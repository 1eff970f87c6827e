/*
 * Puts a recording layer into a world's audio and counts clips by exact name.
 */
#include "tests/support/OneShotRecorder.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace bw::test {

OneShotRecorder& OneShotRecorder::Install(World& world) {
  auto recorder = std::make_unique<OneShotRecorder>();
  // Taken before the move; the object stays put when ownership passes on.
  OneShotRecorder& ref = *recorder;
  world.audio().SetBackend(std::move(recorder));
  return ref;
}

int OneShotRecorder::Count(std::string_view clipName) const {
  return static_cast<int>(std::count(names_.begin(), names_.end(), clipName));
}

void OneShotRecorder::PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  // The name is read before the clip is moved away; a null clip is forwarded but not noted.
  if (clip) names_.push_back(clip->name());
  NullAudioBackend::PlayOneShot(id, std::move(clip), volumeScale);
}

}  // namespace bw::test
