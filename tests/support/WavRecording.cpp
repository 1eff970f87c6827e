#include "tests/support/WavRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace bw::test {

namespace {

std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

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
    return {edge / a0, (high ? -2 : 2) * edge / a0, edge / a0, -2 * c / a0, (1 - alpha) / a0};
  }
  float operator()(float x) {
    const double y = b0 * x + z1;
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
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    error = path + " is not a WAV file";
    return std::nullopt;
  }
  int channels = 0, frequency = 0, bits = 0;
  std::uint16_t format = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::size_t size = U32(b, at + 4), body = at + 8;
    if (id == "fmt " && size >= 16 && body + size <= b.size()) {
      format = U16(b, body);
      channels = U16(b, body + 2);
      frequency = static_cast<int>(U32(b, body + 4));
      bits = U16(b, body + 14);
      if (format == kExtensible && size >= 26) format = U16(b, body + 24);  // the sub-format's tag
    } else if (id == "data") {
      const bool pcm16 = format == kPcm && bits == 16, float32 = format == kFloat && bits == 32;
      if (!(pcm16 || float32) || channels < 1 || frequency < 1) {
        error = path + ": only 16-bit PCM and 32-bit float WAV files are read";
        return std::nullopt;
      }
      const std::size_t bytesPerFrame = static_cast<std::size_t>(channels) * bits / 8;
      const std::size_t frames = (std::min(size, b.size() - body)) / bytesPerFrame;
      std::vector<float> mono(frames);
      for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) {
          const std::size_t p = body + f * bytesPerFrame + static_cast<std::size_t>(c) * bits / 8;
          if (pcm16) {
            sum += static_cast<std::int16_t>(U16(b, p)) / 32768.0;
          } else {
            const std::uint32_t raw = U32(b, p);
            float v;
            std::memcpy(&v, &raw, sizeof v);
            sum += v;
          }
        }
        mono[f] = static_cast<float>(sum / channels);
      }
      return WavRecording(std::move(mono), frequency, channels);
    }
    at = body + size + (size & 1);
  }
  error = path + " has no sound data";
  return std::nullopt;
}

WavRecording WavRecording::InBand(Band band) const {
  std::vector<Biquad> filters;
  for (double q : kButterworthQ) {
    if (band.lowHz > 0) filters.push_back(Biquad::Pass(true, band.lowHz, q, frequency_));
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
  for (int i = 0; i * window < seconds() - 1e-9; ++i) out.push_back(Rms(i * window, (i + 1) * window));
  return out;
}

double WavRecording::PeakRms(double from, double to, double window) const {
  const double start = std::max(0.0, from), end = std::min(to, seconds()), step = window / 10;
  double peak = 0;
  for (int i = 0; start + i * step + window <= end + 1e-9; ++i)
    peak = std::max(peak, Rms(start + i * step, start + i * step + window));
  return peak;
}

double ToDbfs(double rms) { return rms > 1e-6 ? 20 * std::log10(rms) : -120; }

}  // namespace bw::test
