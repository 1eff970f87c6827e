#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

namespace bw {

AudioSystem::AudioSystem(Log& log) : log_(log), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  backend_->SetListenerPaused(paused_);
}

void AudioSystem::Update(float unscaledDeltaTime) {
  if (!(unscaledDeltaTime > 0.f)) return;
  for (const Ref<AudioSource>& source : sources_)
    if (source) source->Advance(unscaledDeltaTime, paused_);
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  for (const Ref<AudioSource>& source : sources_)
    if (source) backend_->SourceCreated(source->instanceId(), source->params());
  if (paused_) backend_->SetListenerPaused(true);
}

void AudioSystem::Register(AudioSource& source) {
  if (source.registered_) return;
  source.registered_ = true;
  sources_.emplace_back(source);
  backend_->SourceCreated(source.instanceId(), source.params());
}

void AudioSystem::Unregister(AudioSource& source) {
  if (!source.registered_) return;
  source.registered_ = false;
  std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s == &source; });
  backend_->SourceDestroyed(source.instanceId());
}

int AudioSystem::sourceCount() const {
  return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& s) { return bool(s); }));
}

}  // namespace bw
