/*
 * Turns a WAV file into one mono signal and measures how loud it is. Load decodes the file and
 * averages its channels, InBand returns a filtered copy and leaves the source alone, and Loudness
 * and PeakRms both move Rms along the signal window by window. Times are given in seconds and
 * become sample positions only inside Rms.
 */
#include "tests/support/WavRecording.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/audio/WavFile.h"

namespace bw::test {

namespace {

// One second-order section, transposed direct form II.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  // Cookbook low- or high-pass at `hz` with quality `q`.
  static Biquad Pass(bool high, double hz, double q, int frequency) {
    const double w = 2 * std::numbers::pi * hz / frequency;
    const double c = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double edge = high ? (1 + c) / 2 : (1 - c) / 2;
    // Dividing by a0 makes the leading feedback coefficient 1, which is why the section stores
    // only a1 and a2.
    return {edge / a0, (high ? -2 : 2) * edge / a0, edge / a0, -2 * c / a0, (1 - alpha) / a0};
  }
  float operator()(float x) {
    const double y = b0 * x + z1;
    // z1 must be updated first, because it needs the z2 left by the previous sample.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
  }
};

// The two sections' qualities of a 4th-order Butterworth filter.
constexpr double kButterworthQ[] = {0.54119610, 1.30656296};

}  // namespace

WavRecording::WavRecording(std::vector<float> mono, int frequency, int fileChannels)
    : samples_(std::move(mono)), frequency_(frequency), fileChannels_(fileChannels) {}

std::optional<WavRecording> WavRecording::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The game's own reader, so the test hears the file as the game would load it.
  auto clip = WavFile::Decode(bytes, path, error);
  if (!clip) {
    error = path + ": " + error;
    return std::nullopt;
  }
  const int channels = clip->channels();
  const std::vector<float>& samples = clip->samples();
  // Integer division drops an incomplete last frame: 7 stereo samples give 3 frames.
  std::vector<float> mono(samples.size() / static_cast<size_t>(channels));
  for (size_t f = 0; f < mono.size(); ++f) {
    double sum = 0;
    for (int c = 0; c < channels; ++c) sum += samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
    mono[f] = static_cast<float>(sum / channels);
  }
  return WavRecording(std::move(mono), clip->frequency(), channels);
}

WavRecording WavRecording::InBand(Band band) const {
  std::vector<Biquad> filters;
  for (double q : kButterworthQ) {
    if (band.lowHz > 0) filters.push_back(Biquad::Pass(true, band.lowHz, q, frequency_));
    // An upper edge at or above half the sample rate is skipped, as the signal holds nothing
    // beyond it: at 16000 Hz an edge of 8000 adds no low-pass.
    if (band.highHz > 0 && band.highHz < frequency_ / 2.0)
      filters.push_back(Biquad::Pass(false, band.highHz, q, frequency_));
  }
  std::vector<float> out = samples_;
  for (Biquad& f : filters)
    for (float& s : out) s = f(s);
  return WavRecording(std::move(out), frequency_, fileChannels_);
}

double WavRecording::Rms(double from, double to) const {
  const auto index = [&](double t) {
    return std::clamp<long long>(std::llround(t * frequency_), 0, frames());
  };
  const long long a = index(from), e = index(to);
  if (e <= a) return 0;
  double sum = 0;
  for (long long i = a; i < e; ++i) sum += static_cast<double>(samples_[i]) * samples_[i];
  return std::sqrt(sum / static_cast<double>(e - a));
}

std::vector<double> WavRecording::Loudness(double window) const {
  std::vector<double> out;
  // The slack stops rounding from adding an empty window at the end; 0.25 s in windows of 0.1 s
  // gives three, the last averaged over its 0.05 s.
  for (int i = 0; i * window < seconds() - 1e-9; ++i) out.push_back(Rms(i * window, (i + 1) * window));
  return out;
}

double WavRecording::PeakRms(double from, double to, double window) const {
  const double start = std::max(0.0, from), end = std::min(to, seconds()), step = window / 10;
  double peak = 0;
  // Only whole windows count, so a span shorter than the window gives 0; 0 to 0.2 s with 0.1 s
  // windows tries 11 starts, 0.01 s apart.
  for (int i = 0; start + i * step + window <= end + 1e-9; ++i)
    peak = std::max(peak, Rms(start + i * step, start + i * step + window));
  return peak;
}

// The floor meets the formula at 1e-6, where it gives -120, and keeps zero out of the logarithm.
double ToDbfs(double rms) { return rms > 1e-6 ? 20 * std::log10(rms) : -120; }

}  // namespace bw::test
