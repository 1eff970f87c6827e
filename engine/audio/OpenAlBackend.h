#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AlBufferCache.h"
#include "engine/audio/AlDevice.h"
#include "engine/audio/AlOneShotPool.h"
#include "engine/audio/AlVoice.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixRecorder.h"

namespace bw {

class Log;

// Sound through OpenAL: one AL source per game source for its main voice, a shared pool of
// voices for one-shots, one AL buffer per clip. Positional sources fade by inverse distance,
// clamped between their min and max distance; flat ones sit on the listener. Stereo clips are
// never placed (OpenAL plays them as they are).
class OpenAlBackend : public AudioBackend {
 public:
  static constexpr int kOneShotVoices = 16;

  // Null, with the reason in `error`, when the device (empty: the default) does not open.
  static std::unique_ptr<OpenAlBackend> Open(Log& log, const std::string& deviceName, std::string& error);
  // Mixes into a WAV file instead of a sound card, as much as the time passed says: the file
  // follows the game's clock, not the wall clock. Null, with the reason in `error`, when the
  // file cannot be written or this OpenAL cannot mix on request.
  static std::unique_ptr<OpenAlBackend> OpenRecording(Log& log, const std::string& wavPath, std::string& error);
  ~OpenAlBackend() override;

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
  void TimePassed(float seconds) override;

  // What the device was told, for tests and diagnostics. The context is made current, so AL
  // queries on the names returned go to this device.
  std::string deviceName() const;
  ALuint MainVoice(AudioSourceId id) const;  // 0 for an unknown source
  std::vector<ALuint> OneShotVoices(AudioSourceId id);
  int bufferCount() const { return buffers_.size(); }

 private:
  struct Source {
    AudioSourceParams params;
    Vector3 position;
    bool paused = false;
    AlVoice main;
  };

  OpenAlBackend(Log& log, std::unique_ptr<AlDevice> device, std::unique_ptr<MixRecorder> recorder = nullptr);
  Source* Find(AudioSourceId id);
  bool Audible(const Source& source) const;
  // Brings every voice of the source in line with the pauses.
  void Sync(AudioSourceId id, Source& source, AlVoice::Changes& changes);
  void Sync(AudioSourceId id, Source& source);

  // Declared first, so every AL object below is deleted while the device is still open.
  std::unique_ptr<AlDevice> device_;
  Log& log_;
  std::unique_ptr<MixRecorder> recorder_;  // only on a recording
  AlBufferCache buffers_;
  AlOneShotPool oneShots_;
  std::unordered_map<AudioSourceId, Source> sources_;
  bool listenerPaused_ = false;
};

}  // namespace bw
