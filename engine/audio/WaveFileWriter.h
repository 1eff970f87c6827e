#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace bw {

// A 16-bit PCM WAV file written as it grows. The header's sizes are brought up to date after
// every append, so whatever has been written is a playable file even if the program is killed.
class WaveFileWriter {
 public:
  // Creates or truncates the file. Null, with the reason in `error`, when it cannot be written.
  static std::unique_ptr<WaveFileWriter> Create(const std::string& path, int channels, int frequency,
                                                std::string& error);
  ~WaveFileWriter();
  WaveFileWriter(const WaveFileWriter&) = delete;
  WaveFileWriter& operator=(const WaveFileWriter&) = delete;

  // Interleaved samples, frame by frame; a trailing partial frame is dropped. False once a
  // write has failed (the disk is full, say); later appends are then ignored.
  bool Append(std::span<const std::int16_t> samples);

  long long frames() const { return frames_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  const std::string& path() const { return path_; }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  WaveFileWriter(std::unique_ptr<std::FILE, CloseFile> file, std::string path, int channels, int frequency);
  bool WriteHeader();

  std::unique_ptr<std::FILE, CloseFile> file_;
  std::string path_;
  int channels_;
  int frequency_;
  long long frames_ = 0;
  bool failed_ = false;
};

}  // namespace bw
