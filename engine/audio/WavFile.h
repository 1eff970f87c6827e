#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace bw {

// Decodes RIFF WAVE files: 16-bit integer or 32-bit float PCM, mono or stereo.
class WavFile {
 public:
  // Null, with the reason in `error`, for anything else or a file cut short; never reads past
  // the bytes given.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name, std::string& error);
};

}  // namespace bw
