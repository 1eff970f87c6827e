#include "engine/audio/AlVoice.h"

#include <utility>

#include "engine/audio/AlSpace.h"

namespace bw {

namespace {
// OpenAL can only place a source or not; a mostly flat sound stays flat.
bool Positional(const AudioSourceParams& params) { return params.spatialBlend >= 0.5f; }
}  // namespace

void AlVoice::Changes::Commit() const {
  if (!pause.empty()) alSourcePausev(static_cast<ALsizei>(pause.size()), pause.data());
  if (!play.empty()) alSourcePlayv(static_cast<ALsizei>(play.size()), play.data());
}

void AlVoice::Start(std::shared_ptr<const AlBuffer> buffer, bool audible) {
  if (!buffer) {
    Stop();
    return;
  }
  const ALuint s = source_.name();
  // A buffer can only be swapped on a stopped source.
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer->name()));
  buffer_ = std::move(buffer);
  if (audible)
    alSourcePlay(s);
  else
    alSourceRewind(s);  // held at the start; Sync plays it once it may be heard
}

void AlVoice::Stop() {
  if (!buffer_) return;
  alSourceStop(source_.name());
  alSourcei(source_.name(), AL_BUFFER, 0);
  buffer_.reset();
}

void AlVoice::Sync(bool audible, Changes& changes) const {
  if (!active()) return;
  const ALint s = state();
  if (audible && (s == AL_PAUSED || s == AL_INITIAL))
    changes.play.push_back(source_.name());
  else if (!audible && s == AL_PLAYING)
    changes.pause.push_back(source_.name());
}

void AlVoice::Configure(const AudioSourceParams& params, Vector3 worldPosition, float gain, bool loop) {
  const ALuint s = source_.name();
  const bool positional = Positional(params);
  alSourcef(s, AL_GAIN, gain);
  alSourcef(s, AL_PITCH, params.pitch);
  alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(s, AL_REFERENCE_DISTANCE, params.minDistance);
  alSourcef(s, AL_MAX_DISTANCE, params.maxDistance);
  // A flat sound sits on the listener and never fades with distance.
  alSourcef(s, AL_ROLLOFF_FACTOR, positional ? 1.f : 0.f);
  alSourcei(s, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
  MoveTo(params, worldPosition);
}

void AlVoice::MoveTo(const AudioSourceParams& params, Vector3 worldPosition) {
  const auto p = Positional(params) ? ToAlSpace(worldPosition) : std::array<float, 3>{0.f, 0.f, 0.f};
  alSourcefv(source_.name(), AL_POSITION, p.data());
}

bool AlVoice::ended() const { return active() && state() == AL_STOPPED; }

ALint AlVoice::state() const {
  ALint s = AL_INITIAL;
  alGetSourcei(source_.name(), AL_SOURCE_STATE, &s);
  return s;
}

}  // namespace bw
