/*
 * Converts a clip's float samples to 16-bit integers and uploads them to OpenAL, tying the
 * buffer's life to a C++ object.
 */
#include "engine/audio/AlBuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace bw {

std::vector<std::int16_t> AlBuffer::ToPcm16(const std::vector<float>& samples, std::size_t count) {
  count = std::min(count, samples.size());
  std::vector<std::int16_t> pcm(count);
  for (std::size_t i = 0; i < count; ++i) {
    // NaN is caught first because clamp would pass it through to lround, which has no defined
    // result for it.
    const float s = std::isnan(samples[i]) ? 0.f : std::clamp(samples[i], -1.f, 1.f);
    pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.f));
  }
  return pcm;
}

std::unique_ptr<AlBuffer> AlBuffer::FromClip(const AudioClip& clip, std::string& error) {
  const int channels = clip.channels();
  if (channels != 1 && channels != 2) {
    error = "clip '" + clip.name() + "' has " + std::to_string(channels) + " channels; only mono and stereo play";
    return nullptr;
  }
  // The length counts samples per channel, so stereo doubles it.
  const std::size_t count = static_cast<std::size_t>(clip.lengthSamples()) * static_cast<std::size_t>(channels);
  const std::vector<std::int16_t> pcm = ToPcm16(clip.samples(), count);

  // Clears any earlier error, so the checks below see only their own calls.
  alGetError();
  ALuint name = 0;
  alGenBuffers(1, &name);
  if (alGetError() != AL_NO_ERROR) {
    error = "no AL buffer left for clip '" + clip.name() + "'";
    return nullptr;
  }
  // Owned before the upload, so the failure return below also deletes the AL name.
  std::unique_ptr<AlBuffer> buffer(new AlBuffer(name));
  alBufferData(name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.frequency());
  if (const ALenum code = alGetError(); code != AL_NO_ERROR) {
    const ALchar* text = alGetString(code);
    error = "OpenAL refused clip '" + clip.name() + "': " + (text ? text : "unknown error");
    return nullptr;
  }
  return buffer;
}

// OpenAL will not delete a buffer still attached to a source, so sources must let go first.
AlBuffer::~AlBuffer() { alDeleteBuffers(1, &name_); }

}  // namespace bw
