/*
 * Keeps a source's settings and its own playback clock, and passes changes on to the backend. Play
 * and PlayOneShot register the source through ReadyToPlay, report its position and only then tell
 * the backend to start. Advance moves the clock by real time and decides when a sound has ended,
 * since the backend never reports back. Settings changed before registration just stay in params_,
 * which Register hands over whole.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace bw {

namespace {
constexpr float kUnbounded = std::numeric_limits<float>::max();
}  // namespace

// The registered flag keeps its default of false, so the copy must register itself before the
// backend hears of it.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other), playOnAwake(other.playOnAwake), clip_(other.clip_), params_(other.params_) {}

AudioSource::~AudioSource() = default;

AudioSystem& AudioSource::system() const { return world().audio(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopping the main voice ends the one-shots too. When only one-shots are sounding they go on,
  // as each holds its own clip.
  if (playing_) Stop();
  clip_ = std::move(clip);
}

void AudioSource::Change(float& field, float value, float lo, float hi) {
  // std::clamp would let NaN through, and NaN never equals the stored value, so it becomes the
  // lower bound: a NaN pitch turns into 0.
  value = std::isnan(value) ? lo : std::clamp(value, lo, hi);
  if (value == field) return;
  field = value;
  if (registered_) system().backend().ParametersChanged(instanceId(), params_);
}

void AudioSource::Change(bool& field, bool value) {
  if (value == field) return;
  field = value;
  if (registered_) system().backend().ParametersChanged(instanceId(), params_);
}

void AudioSource::SetVolume(float v) { Change(params_.volume, v, 0.f, 1.f); }
void AudioSource::SetPitch(float p) { Change(params_.pitch, p, 0.f, 3.f); }
void AudioSource::SetLoop(bool on) { Change(params_.loop, on); }
void AudioSource::SetSpatialBlend(float b) { Change(params_.spatialBlend, b, 0.f, 1.f); }
void AudioSource::SetMinDistance(float d) { Change(params_.minDistance, d, 0.f, kUnbounded); }
void AudioSource::SetMaxDistance(float d) { Change(params_.maxDistance, d, 0.f, kUnbounded); }
void AudioSource::SetIgnoreListenerPause(bool on) { Change(params_.ignoreListenerPause, on); }

bool AudioSource::ReadyToPlay() {
  if (!isActiveAndEnabled()) {
    system().log().Warning("Can not play a disabled audio source");
    return false;
  }
  // Returns at once for a source already known, so a caller that gets true can count on the
  // backend having been told of it.
  system().Register(*this);
  return true;
}

void AudioSource::Play() {
  if (!clip_ || clip_->length() <= 0.f || !ReadyToPlay()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.f;
  system().ReportPosition(*this);
  system().backend().Play(instanceId(), clip_);
}

void AudioSource::Pause() {
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  paused_ = true;
  if (registered_) system().backend().Pause(instanceId());
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (registered_) system().backend().UnPause(instanceId());
}

void AudioSource::Stop() {
  if (!playing_ && !paused_ && oneShots_.empty()) return;
  playing_ = paused_ = false;
  time_ = 0.f;
  oneShots_.clear();
  if (registered_) system().backend().Stop(instanceId());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    system().log().Warning("PlayOneShot was called with a null AudioClip");
    return;
  }
  if (clip->length() <= 0.f || !ReadyToPlay()) return;
  // This does not lift a pause: on a paused source the new shot's clock stands still until UnPause
  // or Play.
  oneShots_.push_back({clip, 0.f});
  system().ReportPosition(*this);
  system().backend().PlayOneShot(instanceId(), std::move(clip), std::max(0.f, volumeScale));
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::Advance(float realDelta, bool listenerPaused) {
  if (paused_ || (listenerPaused && !params_.ignoreListenerPause)) return;
  const float step = realDelta * params_.pitch;
  // Written as a negation so that NaN is turned away along with zero and negative steps. A pitch
  // of 0 therefore freezes the clock.
  if (!(step > 0.f)) return;
  if (playing_) {
    const float length = clip_ ? clip_->length() : 0.f;
    time_ += step;
    if (time_ >= length) {
      if (params_.loop && length > 0.f) {
        // The remainder handles a step that spans several rounds: with a 2 second clip, a clock at
        // 5 seconds wraps to 1.
        time_ = std::fmod(time_, length);
      } else {
        // The device reaches the end by itself; only our clock needs to stop.
        playing_ = false;
        time_ = 0.f;
      }
    }
  }
  for (OneShot& shot : oneShots_) shot.elapsed += step;
  // One-shots end at their own clip's length, whatever the loop setting says.
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.elapsed >= shot.clip->length(); });
}

void AudioSource::Awake() { system().Register(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // Only the local state is reset here; Unregister then tells the backend that the source is gone,
  // so no separate Stop is sent.
  playing_ = paused_ = false;
  time_ = 0.f;
  oneShots_.clear();
  system().Unregister(*this);
}

}  // namespace bw
