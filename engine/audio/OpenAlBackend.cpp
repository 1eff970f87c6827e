/*
 * Carries out the engine's audio calls on OpenAL voices. Each call makes this device's context
 * current, looks up the source's entry and applies the change to its main voice and, where it
 * concerns them, to its one-shots in the shared pool. Whether a voice may sound is derived in one
 * place from the source's own pause and the listener's pause, and Sync passes the result on to the
 * voices. When recording, sound is mixed only as TimePassed reports time, through the recorder.
 */
#include "engine/audio/OpenAlBackend.h"

#include <utility>

#include "engine/audio/AlSpace.h"
#include "engine/core/Log.h"

namespace bw {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(Log& log, const std::string& deviceName, std::string& error) {
  auto device = AlDevice::Open(deviceName, error);
  if (!device) return nullptr;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(log, std::move(device)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenRecording(Log& log, const std::string& wavPath,
                                                           std::string& error) {
  // The device mixes at the rate the recorder writes into the file's header; with differing rates
  // the recording would play at the wrong speed and pitch. Opening it before the file also means
  // that a failure here does not truncate an existing recording.
  auto device = AlDevice::OpenLoopback(MixRecorder::kFrequency, error);
  if (!device) return nullptr;
  auto recorder = MixRecorder::Create(wavPath, error);
  if (!recorder) return nullptr;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(log, std::move(device), std::move(recorder)));
}

OpenAlBackend::OpenAlBackend(Log& log, std::unique_ptr<AlDevice> device, std::unique_ptr<MixRecorder> recorder)
    : device_(std::move(device)),
      log_(log),
      recorder_(std::move(recorder)),
      buffers_(log),
      oneShots_(kOneShotVoices) {
  // Also the default, but the distance fade of every source depends on it.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlBackend::~OpenAlBackend() {
  // The members' AL objects are deleted after this body, on whatever context is current then.
  device_->MakeCurrent();
}

// Making the context current is part of the job: callers go straight on to AL work with the
// result. The pointer holds until the entry is erased, as an unordered_map does not move its
// elements when it grows.
OpenAlBackend::Source* OpenAlBackend::Find(AudioSourceId id) {
  device_->MakeCurrent();
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

bool OpenAlBackend::Audible(const Source& source) const {
  // The two pauses are independent. With the listener paused, a source that ignores that pause
  // still sounds, but not if it is paused itself.
  return !source.paused && (!listenerPaused_ || source.params.ignoreListenerPause);
}

// Only gathers the changes. The caller commits them, so one commit can cover a single source or,
// for the listener's pause, all of them.
void OpenAlBackend::Sync(AudioSourceId id, Source& source, AlVoice::Changes& changes) {
  const bool audible = Audible(source);
  source.main.Sync(audible, changes);
  oneShots_.ForEach(id, [&](AlOneShotPool::Shot& shot) { shot.voice.Sync(audible, changes); });
}

void OpenAlBackend::Sync(AudioSourceId id, Source& source) {
  AlVoice::Changes changes;
  Sync(id, source, changes);
  changes.Commit();
}

void OpenAlBackend::SourceCreated(AudioSourceId id, const AudioSourceParams& params) {
  device_->MakeCurrent();
  // An id that is already known keeps its entry, with its position, pause and voice, and only has
  // its parameters replaced.
  auto [it, added] = sources_.try_emplace(id);
  Source& source = it->second;
  source.params = params;
  source.main.Configure(params, source.position, params.volume, params.loop);
}

void OpenAlBackend::SourceDestroyed(AudioSourceId id) {
  device_->MakeCurrent();
  // The pool is shared and not part of the entry, so erasing the source alone would leave its
  // one-shots held under a dead id.
  oneShots_.Release(id);
  sources_.erase(id);
}

void OpenAlBackend::ParametersChanged(AudioSourceId id, const AudioSourceParams& params) {
  Source* source = Find(id);
  if (!source) return;
  source->params = params;
  source->main.Configure(params, source->position, params.volume, params.loop);
  oneShots_.ForEach(id, [&](AlOneShotPool::Shot& shot) {
    // Each shot keeps the scale it was played with, so a new source volume is multiplied in again:
    // volume 0.5 with a scale of 0.5 gives 0.25. One-shots do not loop, whatever the source's loop
    // setting.
    shot.voice.Configure(params, source->position, params.volume * shot.volumeScale, false);
  });
  Sync(id, *source);  // ignoring the listener pause may have changed
}

void OpenAlBackend::SourceMoved(AudioSourceId id, Vector3 position) {
  Source* source = Find(id);
  if (!source) return;
  source->position = position;
  source->main.MoveTo(source->params, position);
  oneShots_.ForEach(id, [&](AlOneShotPool::Shot& shot) { shot.voice.MoveTo(source->params, position); });
}

void OpenAlBackend::Play(AudioSourceId id, std::shared_ptr<const AudioClip> clip) {
  Source* source = Find(id);
  if (!source) return;
  // Cleared before Audible is asked below, or a paused source would start its new clip as not
  // audible.
  source->paused = false;
  source->main.Start(buffers_.Get(clip), Audible(*source));
  Sync(id, *source);  // lifting the source's pause lets its one-shots go on too
}

void OpenAlBackend::Pause(AudioSourceId id) {
  Source* source = Find(id);
  if (!source) return;
  source->paused = true;
  Sync(id, *source);
}

void OpenAlBackend::UnPause(AudioSourceId id) {
  Source* source = Find(id);
  if (!source) return;
  source->paused = false;
  Sync(id, *source);
}

void OpenAlBackend::Stop(AudioSourceId id) {
  Source* source = Find(id);
  if (!source) return;
  // A stopped source is no longer paused; otherwise a one-shot played on it later would still be
  // held back by the old pause.
  source->paused = false;
  source->main.Stop();
  oneShots_.Release(id);
}

void OpenAlBackend::PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  Source* source = Find(id);
  if (!source) return;
  auto buffer = buffers_.Get(clip);
  // Checked before a voice is acquired, so a clip without a buffer does not take one from the
  // pool.
  if (!buffer) return;
  AlOneShotPool::Shot& shot = oneShots_.Acquire(id, volumeScale);
  shot.voice.Configure(source->params, source->position, source->params.volume * volumeScale, false);
  shot.voice.Start(std::move(buffer), Audible(*source));
}

void OpenAlBackend::SetListenerPaused(bool paused) {
  device_->MakeCurrent();
  listenerPaused_ = paused;
  AlVoice::Changes changes;
  // Every source is visited, and those that ignore the listener's pause come out of Audible
  // unchanged.
  for (auto& [id, source] : sources_) Sync(id, source, changes);
  changes.Commit();
}

void OpenAlBackend::SetListenerPose(const AudioListenerPose& pose) {
  device_->MakeCurrent();
  const auto position = ToAlSpace(pose.position);
  const auto forward = ToAlSpace(pose.forward);
  const auto up = ToAlSpace(pose.up);
  // OpenAL takes the orientation as one array, the forward vector first and then the up vector.
  const ALfloat orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
  alListenerfv(AL_POSITION, position.data());
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::TimePassed(float seconds) {
  if (!recorder_) return;
  std::string error;
  // The recorder gives its reason on the first failure only, and the string is new on each call,
  // so a broken recording is logged once rather than every frame.
  if (!recorder_->Advance(*device_, seconds, error) && !error.empty()) log_.Error("Audio: " + error);
}

std::string OpenAlBackend::deviceName() const {
  device_->MakeCurrent();
  return device_->name();
}

ALuint OpenAlBackend::MainVoice(AudioSourceId id) const {
  device_->MakeCurrent();
  auto it = sources_.find(id);
  return it == sources_.end() ? 0 : it->second.main.name();
}

std::vector<ALuint> OpenAlBackend::OneShotVoices(AudioSourceId id) {
  device_->MakeCurrent();
  std::vector<ALuint> names;
  oneShots_.ForEach(id, [&](AlOneShotPool::Shot& shot) { names.push_back(shot.voice.name()); });
  return names;
}

}  // namespace bw
