#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace bw {

// Plays nothing; counts what it was told, so headless runs and tests can see the device traffic.
class NullAudioBackend : public AudioBackend {
 public:
  struct Calls {
    int sourcesCreated = 0;
    int sourcesDestroyed = 0;
    int parameterChanges = 0;
    int moves = 0;
    int plays = 0;
    int pauses = 0;
    int unpauses = 0;
    int stops = 0;
    int oneShots = 0;
    int listenerPauseChanges = 0;
    int listenerPoses = 0;
  };

  const Calls& calls() const { return calls_; }
  bool listenerPaused() const { return listenerPaused_; }
  const AudioListenerPose& listenerPose() const { return listenerPose_; }
  // Last position told for the source; the origin for a source never moved.
  Vector3 position(AudioSourceId id) const;

  void SourceCreated(AudioSourceId id, const AudioSourceParams& params) override;
  void SourceDestroyed(AudioSourceId id) override;
  void ParametersChanged(AudioSourceId id, const AudioSourceParams& params) override;
  void SourceMoved(AudioSourceId id, Vector3 position) override;
  void Play(AudioSourceId id, std::shared_ptr<const AudioClip> clip) override;
  void Pause(AudioSourceId id) override;
  void UnPause(AudioSourceId id) override;
  void Stop(AudioSourceId id) override;
  void PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) override;
  void SetListenerPaused(bool paused) override;
  void SetListenerPose(const AudioListenerPose& pose) override;

 private:
  Calls calls_;
  bool listenerPaused_ = false;
  AudioListenerPose listenerPose_;
  std::unordered_map<AudioSourceId, Vector3> positions_;
};

}  // namespace bw
