#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace bw {

class AudioClip;
class AudioSystem;

// Plays clips from a game object: one main voice (Play) plus any number of one-shots. The
// playback clock runs on real time, so sounds go on in slow motion; the listener pause freezes it.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // Copies the settings only: a copy starts silent.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Plays the clip each time the source is enabled.
  bool playOnAwake = true;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the source, as the old clip's position means nothing for the new one.
  void SetClip(std::shared_ptr<AudioClip> clip);

  const AudioSourceParams& params() const { return params_; }
  float volume() const { return params_.volume; }
  float pitch() const { return params_.pitch; }
  bool loop() const { return params_.loop; }
  float spatialBlend() const { return params_.spatialBlend; }
  float minDistance() const { return params_.minDistance; }
  float maxDistance() const { return params_.maxDistance; }
  bool ignoreListenerPause() const { return params_.ignoreListenerPause; }
  void SetVolume(float v);        // 0..1
  void SetPitch(float p);         // 0..3; no reverse playback
  void SetLoop(bool on);
  void SetSpatialBlend(float b);  // 0..1
  void SetMinDistance(float d);   // >= 0
  void SetMaxDistance(float d);   // >= 0
  // For sounds that must go on while the game is paused (menu clicks).
  void SetIgnoreListenerPause(bool on);

  // Restarts the clip from the beginning (and lifts a pause). A disabled source only warns.
  void Play();
  void Pause();
  void UnPause();
  void Stop();  // the main voice and every one-shot
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

  // False while paused by Pause(); stays true under the listener pause, so game code that
  // restarts finished sounds does not restart paused ones.
  bool isPlaying() const;
  // Position of the main voice in seconds; 0 when stopped.
  float time() const { return time_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float elapsed = 0.f;
  };

  // Called by the audio system once per frame.
  void Advance(float realDelta, bool listenerPaused);
  bool ReadyToPlay();
  void Change(float& field, float value, float lo, float hi);
  void Change(bool& field, bool value);
  AudioSystem& system() const;

  std::shared_ptr<AudioClip> clip_;
  AudioSourceParams params_;
  // Playback state, never copied.
  bool registered_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.f;
  std::vector<OneShot> oneShots_;
  // What the backend last heard of the object's position; empty until told.
  std::optional<Vector3> reportedPosition_;
};

}  // namespace bw
