#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bw::test {

// A frequency band for loudness checks, in Hz. The hum of a diesel sits low; a crash's noise
// burst and a click reach far higher.
struct Band {
  double lowHz = 0;
  double highHz = 0;  // 0: no upper edge
};
inline constexpr Band kLowBand{20, 400};
inline constexpr Band kMidBand{400, 2000};
inline constexpr Band kHighBand{2000, 8000};

// A recorded sound as one mono signal (the channels averaged), for tests that listen to what
// the game played: loudness over time and in frequency bands.
class WavRecording {
 public:
  // Reads a WAV file as the game's own reader does (16-bit PCM or 32-bit float, mono or
  // stereo, plain or in the extensible layout). Nothing, with the path and the reason in
  // `error`, when the file is not such a WAV.
  static std::optional<WavRecording> Load(const std::string& path, std::string& error);
  WavRecording(std::vector<float> mono, int frequency, int fileChannels = 1);

  int frequency() const { return frequency_; }
  int fileChannels() const { return fileChannels_; }
  long long frames() const { return static_cast<long long>(samples_.size()); }
  double seconds() const { return static_cast<double>(samples_.size()) / frequency_; }
  const std::vector<float>& samples() const { return samples_; }

  // The same sound through a band-pass filter (4th-order Butterworth edges).
  WavRecording InBand(Band band) const;

  // Root mean square of the samples from `from` to `to` seconds (clamped to the recording);
  // 0 for an empty span. Full scale is 1.
  double Rms(double from, double to) const;
  // RMS of each consecutive window, from the start; a last, shorter window counts too.
  std::vector<double> Loudness(double window = 0.1) const;
  // The loudest window of that length that starts from `from` on and ends by `to`, in steps
  // of a tenth of the window.
  double PeakRms(double from, double to, double window = 0.1) const;

 private:
  std::vector<float> samples_;
  int frequency_;
  int fileChannels_;
};

// Decibels below full scale of an RMS level (a full-scale sine is -3 dBFS); -120 for silence.
double ToDbfs(double rms);

}  // namespace bw::test
