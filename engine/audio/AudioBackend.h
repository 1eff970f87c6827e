#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace bw {

class AudioClip;

// Identifies a source to the backend for the source's whole life.
using AudioSourceId = unsigned long long;

// A source's settings as the device needs them.
struct AudioSourceParams {
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  float spatialBlend = 0.f;  // 0 flat, 1 fully positional
  float minDistance = 1.f;
  float maxDistance = 500.f;
  bool ignoreListenerPause = false;
};

// Where the sound is heard from, in world space (the engine's left-handed, y-up frame).
struct AudioListenerPose {
  Vector3 position;
  Vector3 forward = Vector3::forward();
  Vector3 up = Vector3::up();
};

// What a sound device must be told to mirror the game's sources. The engine keeps its own
// playback clock, so a backend only follows orders and never reports back.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void SourceCreated(AudioSourceId id, const AudioSourceParams& params) = 0;
  virtual void SourceDestroyed(AudioSourceId id) = 0;
  virtual void ParametersChanged(AudioSourceId id, const AudioSourceParams& params) = 0;
  // World position of the source's object; told before the first play and whenever it moves.
  virtual void SourceMoved(AudioSourceId id, Vector3 position) = 0;

  // Starts the clip from its beginning, replacing whatever the source's main voice played, and
  // lifts the source's own pause.
  virtual void Play(AudioSourceId id, std::shared_ptr<const AudioClip> clip) = 0;
  // Pause and stop cover the source's one-shots as well as its main voice.
  virtual void Pause(AudioSourceId id) = 0;
  virtual void UnPause(AudioSourceId id) = 0;
  virtual void Stop(AudioSourceId id) = 0;
  // An extra voice on the source that plays the clip once, on top of the main voice.
  virtual void PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;

  // The game-wide pause: every source not ignoring it falls silent and holds its place.
  virtual void SetListenerPaused(bool paused) = 0;
  virtual void SetListenerPose(const AudioListenerPose& pose) = 0;

  // The real time of a frame, told once at the frame's end. A device that mixes only when asked
  // (a recording) mixes that much sound now; one that plays by its own clock ignores it.
  virtual void TimePassed(float /*seconds*/) {}
};

}  // namespace bw
