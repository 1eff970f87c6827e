#include "engine/audio/NullAudioBackend.h"

namespace bw {

void NullAudioBackend::SourceCreated(AudioSourceId, const AudioSourceParams&) { ++calls_.sourcesCreated; }
void NullAudioBackend::SourceDestroyed(AudioSourceId) { ++calls_.sourcesDestroyed; }
void NullAudioBackend::ParametersChanged(AudioSourceId, const AudioSourceParams&) { ++calls_.parameterChanges; }
void NullAudioBackend::Play(AudioSourceId, std::shared_ptr<const AudioClip>) { ++calls_.plays; }
void NullAudioBackend::Pause(AudioSourceId) { ++calls_.pauses; }
void NullAudioBackend::UnPause(AudioSourceId) { ++calls_.unpauses; }
void NullAudioBackend::Stop(AudioSourceId) { ++calls_.stops; }
void NullAudioBackend::PlayOneShot(AudioSourceId, std::shared_ptr<const AudioClip>, float) { ++calls_.oneShots; }

void NullAudioBackend::SetListenerPaused(bool paused) {
  ++calls_.listenerPauseChanges;
  listenerPaused_ = paused;
}

}  // namespace bw
