#pragma once

#include <AL/al.h>

#include <memory>
#include <vector>

#include "engine/audio/AlBuffer.h"
#include "engine/audio/AlSource.h"
#include "engine/audio/AudioBackend.h"

namespace bw {

// One AL source playing one buffer for a game source. It is active from Start until Stop;
// whether an active voice may be heard right now (the pauses) is the caller's to say.
class AlVoice {
 public:
  // Plays and pauses gathered over many voices and sent in one AL call each, so a game-wide
  // pause silences every voice in the same mix.
  struct Changes {
    std::vector<ALuint> play;
    std::vector<ALuint> pause;
    void Commit() const;
  };

  // Attaches the buffer and plays it from its start, or holds it at the start until audible.
  // A null buffer stops the voice.
  void Start(std::shared_ptr<const AlBuffer> buffer, bool audible);
  // Silences the voice and lets go of its buffer.
  void Stop();
  // A held voice pauses, a released one goes on from where it was held; one that reached its
  // end stays ended.
  void Sync(bool audible, Changes& changes) const;

  // Gain is given apart from the settings, as a one-shot scales its source's volume.
  void Configure(const AudioSourceParams& params, Vector3 worldPosition, float gain, bool loop);
  void MoveTo(const AudioSourceParams& params, Vector3 worldPosition);

  bool active() const { return buffer_ != nullptr; }
  // Played through to its end (never for a looping voice).
  bool ended() const;
  ALuint name() const { return source_.name(); }

 private:
  ALint state() const;

  // Declared before the source, so the source lets go of the buffer before it is deleted.
  std::shared_ptr<const AlBuffer> buffer_;
  AlSource source_;
};

}  // namespace bw
