#pragma once

#include <AL/al.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class AudioClip;

// Owns one AL buffer holding a clip's samples as 16-bit PCM.
class AlBuffer {
 public:
  // Mono and stereo clips only, the formats every OpenAL has. Null, with the reason in
  // `error`, for any other clip or when the device refuses the data.
  static std::unique_ptr<AlBuffer> FromClip(const AudioClip& clip, std::string& error);

  // Full scale is ±1; louder samples are clipped rather than wrapped, NaN becomes silence.
  static std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples, std::size_t count);

  ~AlBuffer();
  AlBuffer(const AlBuffer&) = delete;
  AlBuffer& operator=(const AlBuffer&) = delete;

  ALuint name() const { return name_; }

 private:
  explicit AlBuffer(ALuint name) : name_(name) {}

  ALuint name_;
};

}  // namespace bw
