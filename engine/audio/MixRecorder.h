#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WaveFileWriter.h"

namespace bw {

class AlDevice;

// Writes a loopback device's mix to a WAV file, exactly as much sound as the time it is told
// has passed: the file's length is the run's time to the sample, however fast or slow the run
// itself goes, and the same run gives the same file. Told at a frame's end, it mixes that
// frame's span, so a sound the frame started is heard from the frame's beginning.
class MixRecorder {
 public:
  static constexpr int kFrequency = 44100;

  // Null, with the reason in `error`, when the file cannot be written.
  static std::unique_ptr<MixRecorder> Create(const std::string& path, std::string& error);

  // Mixes the sound of the next `seconds` from the device into the file. False once the file
  // could not be written; the reason is in `error` then, on the first failure only.
  bool Advance(const AlDevice& device, double seconds, std::string& error);

  double seconds() const { return seconds_; }
  const WaveFileWriter& file() const { return *file_; }

 private:
  explicit MixRecorder(std::unique_ptr<WaveFileWriter> file);

  std::unique_ptr<WaveFileWriter> file_;
  // Time is summed, and frames derived from the sum, so frame rounding never drifts.
  double seconds_ = 0;
  std::vector<std::int16_t> buffer_;
  bool failed_ = false;
};

}  // namespace bw
