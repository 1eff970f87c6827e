/*
 * Builds clips from silence or from given samples, and works out their length from the sample
 * count on each call, so it follows later changes to the samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace bw {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // Negative arguments count as 0 and give an empty clip. Widening each factor first keeps the
  // product out of int arithmetic.
  const size_t count = static_cast<size_t>(std::max(0, lengthSamples)) * static_cast<size_t>(std::max(0, channels));
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::vector<float>(count, 0.f));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency) {
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

int AudioClip::lengthSamples() const {
  if (channels_ <= 0) return 0;
  // Integer division drops a partial frame: 7 values in 2 channels give 3.
  return static_cast<int>(samples_.size() / static_cast<size_t>(channels_));
}

float AudioClip::length() const {
  if (frequency_ <= 0) return 0.f;
  return static_cast<float>(lengthSamples()) / static_cast<float>(frequency_);
}

}  // namespace bw
