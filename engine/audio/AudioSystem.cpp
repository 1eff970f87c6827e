/*
 * Stands between the sources and one audio backend, and falls back to the null backend when no
 * other is given. Update drops dead sources, reports positions, advances the clocks and last lets
 * the backend mix the same stretch of time. The pause, the listener pose and the source list are
 * kept here, so SetBackend can replay them to a new backend.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace bw {

AudioSystem::AudioSystem(Log& log) : log_(log), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  backend_->SetListenerPaused(paused_);
}

void AudioSystem::SetListenerPose(Vector3 position, Vector3 forward, Vector3 up) {
  listener_ = {position, forward, up};
  backend_->SetListenerPose(listener_);
}

void AudioSystem::Update(float unscaledDeltaTime) {
  // The next loop dereferences each Ref without a check, so empty ones must be gone by then.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  // Moves count on every frame, also on frames that take no time.
  for (const Ref<AudioSource>& source : sources_) ReportPosition(*source);
  // Zero, negative and NaN times skip both the clocks and the backend's mix, which keeps the two
  // in step.
  if (!(unscaledDeltaTime > 0.f)) return;
  for (const Ref<AudioSource>& source : sources_)
    if (source) source->Advance(unscaledDeltaTime, paused_);
  backend_->TimePassed(unscaledDeltaTime);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  backend_->SetListenerPose(listener_);
  for (const Ref<AudioSource>& source : sources_) {
    if (!source) continue;
    backend_->SourceCreated(source->instanceId(), source->params());
    // The new backend has heard no position yet. With the old value kept, a source that stands
    // still would never be reported to it.
    source->reportedPosition_.reset();
    ReportPosition(*source);
  }
  // Sent only when paused, so a new backend has to start out unpaused.
  if (paused_) backend_->SetListenerPaused(true);
}

bool AudioSystem::UseBestBackend(const std::string& deviceName) {
  std::string error;
  auto openAl = OpenAlBackend::Open(log_, deviceName, error);
  if (!openAl) {
    log_.Info("Audio: no sound device could be opened (" + error + "); the game runs silent");
    return false;
  }
  SetBackend(std::move(openAl));
  return true;
}

bool AudioSystem::UseSilentDevice() {
  setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
  return UseBestBackend();
}

bool AudioSystem::RecordTo(const std::string& wavPath) {
  std::string error;
  auto recording = OpenAlBackend::OpenRecording(log_, wavPath, error);
  if (!recording) {
    log_.Error("Audio: cannot record the sound: " + error);
    return false;
  }
  SetBackend(std::move(recording));
  return true;
}

void AudioSystem::Register(AudioSource& source) {
  if (source.registered_) return;
  source.registered_ = true;
  // A source that registers again may not have moved since; clearing the value makes sure its
  // position is sent anew.
  source.reportedPosition_.reset();
  sources_.emplace_back(source);
  backend_->SourceCreated(source.instanceId(), source.params());
}

void AudioSystem::Unregister(AudioSource& source) {
  if (!source.registered_) return;
  // With the flag down, setting changes and ReportPosition no longer reach the backend for this
  // source.
  source.registered_ = false;
  std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s == &source; });
  backend_->SourceDestroyed(source.instanceId());
}

void AudioSystem::ReportPosition(AudioSource& source) {
  if (!source.registered_) return;
  const Vector3 position = source.transform().position();
  // An empty optional equals no position, so the first report after a reset goes out even for a
  // source at the origin.
  if (source.reportedPosition_ == position) return;
  source.reportedPosition_ = position;
  backend_->SourceMoved(source.instanceId(), position);
}

int AudioSystem::sourceCount() const {
  // Refs can go empty between sweeps, so the list's size may be higher than the number of live
  // sources.
  return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& s) { return bool(s); }));
}

}  // namespace bw
