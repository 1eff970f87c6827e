#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bw {

// Sound data in memory, shared by every source that plays it.
class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  // Silence of the given length (in samples per channel), to be filled by the caller.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // Interleaved samples: frame by frame, one value per channel.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                int frequency);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::vector<float>& samples() const { return samples_; }
  std::vector<float>& samples() { return samples_; }
  // Samples per channel; a trailing partial frame does not count.
  int lengthSamples() const;
  // Seconds; 0 for a clip without a valid format, so it never plays.
  float length() const;

 private:
  std::string name_;
  int channels_;
  int frequency_;
  std::vector<float> samples_;
};

}  // namespace bw
