/*
 * Turns elapsed time into a number of audio frames, has the loopback device mix that many and
 * appends them to the WAV file. The first failed mix or write sets failed_, and later calls return
 * false before touching either.
 */
#include "engine/audio/MixRecorder.h"

#include <cmath>
#include <utility>

#include "engine/audio/AlDevice.h"

namespace bw {

std::unique_ptr<MixRecorder> MixRecorder::Create(const std::string& path, std::string& error) {
  auto file = WaveFileWriter::Create(path, AlDevice::kLoopbackChannels, kFrequency, error);
  if (!file) return nullptr;
  return std::unique_ptr<MixRecorder>(new MixRecorder(std::move(file)));
}

MixRecorder::MixRecorder(std::unique_ptr<WaveFileWriter> file) : file_(std::move(file)) {}

bool MixRecorder::Advance(const AlDevice& device, double seconds, std::string& error) {
  if (failed_) return false;
  // Phrased as a negation so a NaN is skipped too, instead of spoiling the running sum.
  if (!(seconds > 0)) return true;
  seconds_ += seconds;
  // Subtracting what the file already holds carries rounding forward: two steps of 0.0001 s come
  // to 4.41 and 8.82 frames, so 4 are due first and then 5.
  const long long due = std::llround(seconds_ * kFrequency) - file_->frames();
  if (due <= 0) return true;
  buffer_.resize(static_cast<std::size_t>(due) * AlDevice::kLoopbackChannels);
  if (!device.Render(buffer_)) {
    error = "the sound device does not mix on request, so nothing goes to " + file_->path();
    failed_ = true;
  } else if (!file_->Append(buffer_)) {
    error = "cannot write more sound to " + file_->path();
    failed_ = true;
  }
  return !failed_;
}

}  // namespace bw
