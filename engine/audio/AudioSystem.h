#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

namespace bw {

class AudioSource;
class Log;

// The world's sound: keeps every source's playback clock and relays changes to the device.
class AudioSystem {
 public:
  explicit AudioSystem(Log& log);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The listener pause: every source not ignoring it holds its place.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  // Advances every source by the real time of the frame; once per frame, at its end.
  void Update(float unscaledDeltaTime);

  // Null means the silent default. Sources already known are announced to the new backend;
  // what they were playing stays silent there until played again.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Sources register themselves; registering twice is harmless.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  int sourceCount() const;

  Log& log() { return log_; }

 private:
  Log& log_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> sources_;
  bool paused_ = false;
};

}  // namespace bw
