/*
 * Writes 16-bit samples to disk as little-endian bytes behind a 44-byte header that is rewritten
 * after each append. The header's sizes are computed from frames_, so that count must be raised
 * after the samples are written and before the header is. A failed write during an append sets
 * failed_, which stops further appends.
 */
#include "engine/audio/WaveFileWriter.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace bw {

namespace {

constexpr long kHeaderBytes = 44;

void PutU16(std::array<unsigned char, kHeaderBytes>& h, int at, unsigned v) {
  h[at] = v & 0xff;
  h[at + 1] = (v >> 8) & 0xff;
}
void PutU32(std::array<unsigned char, kHeaderBytes>& h, int at, unsigned long v) {
  // Lowest byte first: 44100 is 0xAC44 and is stored as 44 AC 00 00.
  for (int i = 0; i < 4; ++i) h[at + i] = (v >> (8 * i)) & 0xff;
}
void PutTag(std::array<unsigned char, kHeaderBytes>& h, int at, const char* tag) { std::memcpy(&h[at], tag, 4); }

// WAV stores samples little-endian, whatever the machine.
void ToLittleEndian(std::span<const std::int16_t> samples, std::vector<unsigned char>& bytes) {
  bytes.resize(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto v = static_cast<std::uint16_t>(samples[i]);
    bytes[2 * i] = v & 0xff;
    bytes[2 * i + 1] = (v >> 8) & 0xff;
  }
}

}  // namespace

std::unique_ptr<WaveFileWriter> WaveFileWriter::Create(const std::string& path, int channels, int frequency,
                                                       std::string& error) {
  std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<WaveFileWriter> writer(new WaveFileWriter(std::move(file), path, channels, frequency));
  // Written at once with zero frames, so a file that never receives sound is still a valid WAV,
  // and a failure shows up here rather than at the first append.
  if (!writer->WriteHeader()) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return writer;
}

WaveFileWriter::WaveFileWriter(std::unique_ptr<std::FILE, CloseFile> file, std::string path, int channels,
                               int frequency)
    : file_(std::move(file)), path_(std::move(path)), channels_(channels), frequency_(frequency) {}

// Nothing is left to finalize: the header is already up to date, and file_ closes the file through
// CloseFile.
WaveFileWriter::~WaveFileWriter() = default;

bool WaveFileWriter::WriteHeader() {
  const unsigned long dataBytes = static_cast<unsigned long>(frames_) * channels_ * 2;
  std::array<unsigned char, kHeaderBytes> h{};
  PutTag(h, 0, "RIFF");
  // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8, plus
  // the data. For 100 stereo frames the data is 400 bytes and this field 436.
  PutU32(h, 4, 36 + dataBytes);
  PutTag(h, 8, "WAVE");
  PutTag(h, 12, "fmt ");
  PutU32(h, 16, 16);
  PutU16(h, 20, 1);  // integer PCM
  PutU16(h, 22, channels_);
  PutU32(h, 24, frequency_);
  // Bytes per second, which is 176400 for stereo at 44100 Hz.
  PutU32(h, 28, static_cast<unsigned long>(frequency_) * channels_ * 2);
  PutU16(h, 32, channels_ * 2);
  PutU16(h, 34, 16);
  PutTag(h, 36, "data");
  PutU32(h, 40, dataBytes);
  std::FILE* f = file_.get();
  // After overwriting the start, the position goes back to the end, or the next append would write
  // over the first samples. The flush hands the bytes to the system, so they outlive a killed
  // process.
  const bool ok = std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(h.data(), 1, h.size(), f) == h.size() &&
                  std::fseek(f, 0, SEEK_END) == 0 && std::fflush(f) == 0;
  return ok;
}

bool WaveFileWriter::Append(std::span<const std::int16_t> samples) {
  if (failed_) return false;
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels_);
  if (frames == 0) return true;
  std::vector<unsigned char> bytes;
  // Only whole frames are kept: 5 stereo samples make 2 frames, and the fifth sample is dropped.
  ToLittleEndian(samples.first(frames * channels_), bytes);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    failed_ = true;
    return false;
  }
  frames_ += static_cast<long long>(frames);
  failed_ = !WriteHeader();
  return !failed_;
}

}  // namespace bw
