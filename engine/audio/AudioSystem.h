#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"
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

  // Where the game is heard from, normally the main camera; world space, kept across backends.
  void SetListenerPose(Vector3 position, Vector3 forward, Vector3 up);
  const AudioListenerPose& listenerPose() const { return listener_; }

  // Advances every source by the real time of the frame and tells the backend where each
  // source's object is now; once per frame, at its end.
  void Update(float unscaledDeltaTime);

  // Null means the silent default. Sources already known are announced to the new backend;
  // what they were playing stays silent there until played again.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Sound through OpenAL on the named device (empty: the system's default). Without one the
  // backend in use stays (the silent one, unless a device was opened before), with one info
  // line. True when a device opened.
  bool UseBestBackend(const std::string& deviceName = {});
  // OpenAL on its own null output, which mixes in real time without a sound card: headless runs
  // and CI go through the same path as the game with sound. A driver named in $ALSOFT_DRIVERS
  // wins. OpenAL reads that variable once per process, so this must come before any other
  // OpenAL device is opened.
  bool UseSilentDevice();
  // Mixes into a WAV file instead of a device: each frame adds exactly its real time of sound,
  // so the file lines up with the run's clock. One error line and false when it cannot; the
  // backend in use stays then.
  bool RecordTo(const std::string& wavPath);

  // Sources register themselves; registering twice is harmless.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  int sourceCount() const;

  Log& log() { return log_; }

 private:
  friend class AudioSource;

  // Tells the backend the source's world position if it changed since it was last told.
  void ReportPosition(AudioSource& source);

  Log& log_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> sources_;
  AudioListenerPose listener_;
  bool paused_ = false;
};

}  // namespace bw
