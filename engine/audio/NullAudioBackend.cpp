/*
 * Stands in for a sound device by counting each call and keeping the little state that can be
 * asked back: the listener's pause and pose, and the last position per source. Clips, parameters
 * and volumes are ignored, and ids are not checked, so a call for an unknown source is counted
 * like any other.
 */
#include "engine/audio/NullAudioBackend.h"

namespace bw {

void NullAudioBackend::SourceCreated(AudioSourceId, const AudioSourceParams&) { ++calls_.sourcesCreated; }
void NullAudioBackend::SourceDestroyed(AudioSourceId id) {
  ++calls_.sourcesDestroyed;
  // Forgetting the position keeps the map from growing with dead sources, and an id used again
  // starts at the origin.
  positions_.erase(id);
}
void NullAudioBackend::ParametersChanged(AudioSourceId, const AudioSourceParams&) { ++calls_.parameterChanges; }
void NullAudioBackend::SourceMoved(AudioSourceId id, Vector3 position) {
  ++calls_.moves;
  positions_[id] = position;
}

Vector3 NullAudioBackend::position(AudioSourceId id) const {
  auto it = positions_.find(id);
  // Looks up with find rather than operator[], so asking about a source adds no entry for it.
  return it == positions_.end() ? Vector3::zero() : it->second;
}

void NullAudioBackend::Play(AudioSourceId, std::shared_ptr<const AudioClip>) { ++calls_.plays; }
void NullAudioBackend::Pause(AudioSourceId) { ++calls_.pauses; }
void NullAudioBackend::UnPause(AudioSourceId) { ++calls_.unpauses; }
void NullAudioBackend::Stop(AudioSourceId) { ++calls_.stops; }
void NullAudioBackend::PlayOneShot(AudioSourceId, std::shared_ptr<const AudioClip>, float) { ++calls_.oneShots; }

void NullAudioBackend::SetListenerPaused(bool paused) {
  ++calls_.listenerPauseChanges;
  listenerPaused_ = paused;
}

void NullAudioBackend::SetListenerPose(const AudioListenerPose& pose) {
  ++calls_.listenerPoses;
  listenerPose_ = pose;
}

}  // namespace bw
