#include "content/sounds/GeneratedSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ParallelFor.h"

namespace bw::content {

namespace {

constexpr double kRate = kGeneratedSoundRate;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfTurn = kTwoPi / 2;

// SplitMix64: a fixed, portable sequence (the standard distributions differ between libraries).
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Bits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Bits() >> 11) * 0x1.0p-53; }  // [0, 1)
  double Signed() { return Unit() * 2.0 - 1.0; }                           // [-1, 1)

 private:
  std::uint64_t state_;
};

// sin(start + step * i) for i = 0, 1, 2, ...: a point turned by a fixed angle each sample, one
// multiply-add pair per sample instead of a sine; drift over a clip's length stays far below a
// 16-bit sample's step.
class Phasor {
 public:
  Phasor(double start, double step)
      : c_(std::cos(start)), s_(std::sin(start)), cs_(std::cos(step)), sn_(std::sin(step)) {}
  double Next() {
    const double v = s_;
    const double c = c_ * cs_ - s_ * sn_;
    s_ = s_ * cs_ + c_ * sn_;
    c_ = c;
    return v;
  }

 private:
  double c_, s_, cs_, sn_;
};

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
double TimeOf(int i) { return i / kRate; }

// Noise made of many partials that each fit a whole number of cycles into the clip, so it
// repeats seamlessly. Band limits in Hz.
std::vector<double> LoopingNoise(int n, double lowHz, double highHz, int partials, Noise& noise) {
  const double seconds = n / kRate;
  const int lowCycles = std::max(1, static_cast<int>(std::ceil(lowHz * seconds)));
  const int highCycles = std::max(lowCycles, static_cast<int>(std::floor(highHz * seconds)));
  std::vector<double> out(static_cast<size_t>(n), 0.0);
  for (int p = 0; p < partials; ++p) {
    const int cycles = lowCycles + static_cast<int>(noise.Bits() % static_cast<std::uint64_t>(highCycles - lowCycles + 1));
    const double phase = noise.Unit() * kTwoPi;
    const double amp = 0.5 + 0.5 * noise.Unit();
    Phasor wave(phase, kTwoPi * cycles / n);
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] += amp * wave.Next();
  }
  return out;
}

// A struck body: decaying partials, each {Hz, amplitude, decay time in s}.
struct Mode {
  double hz, amp, decay;
};
double Modes(const std::vector<Mode>& modes, double t) {
  double s = 0;
  for (const Mode& m : modes) s += m.amp * std::exp(-t / m.decay) * std::sin(kTwoPi * m.hz * t);
  return s;
}

// A fast rise, so a hit starts without a click of its own.
double Attack(double t, double rise) { return 1.0 - std::exp(-t / rise); }

// Fades the last `seconds` to exact silence.
void FadeOut(std::vector<double>& s, double seconds) {
  const int n = std::min(static_cast<int>(s.size()), Samples(seconds));
  for (int k = 0; k < n; ++k) s[s.size() - 1 - static_cast<size_t>(k)] *= static_cast<double>(k) / n;
}

// Scales to the given peak and hands the samples over as a clip.
std::shared_ptr<AudioClip> Finish(std::string name, const std::vector<double>& s, double peak) {
  double max = 0;
  for (double v : s) max = std::max(max, std::fabs(v));
  const double gain = max > 0 ? peak / max : 0;
  std::vector<float> samples(s.size());
  std::transform(s.begin(), s.end(), samples.begin(), [&](double v) { return static_cast<float>(v * gain); });
  return AudioClip::FromSamples(std::move(name), std::move(samples), 1, kGeneratedSoundRate);
}

}  // namespace

std::shared_ptr<AudioClip> EngineHumLoop() {
  // Every frequency is a whole number of Hz in a one-second loop, so the loop closes exactly.
  const int n = Samples(1.0);
  Noise noise(0xE061'0001);
  const std::vector<double> hiss = LoopingNoise(n, 80, 900, 48, noise);
  constexpr double kFundamental = 40;
  constexpr double kHarmonics[] = {1.0, 0.7, 0.5, 0.35, 0.2, 0.12};
  std::vector<double> s(static_cast<size_t>(n));
  std::vector<Phasor> harmonics;
  for (int h = 0; h < 6; ++h) harmonics.emplace_back(h * 0.9, kTwoPi * kFundamental * (h + 1) / kRate);
  Phasor beat(0.0, kTwoPi * 20 / kRate);
  for (int i = 0; i < n; ++i) {
    double v = 0;
    for (int h = 0; h < 6; ++h) v += kHarmonics[h] * harmonics[static_cast<size_t>(h)].Next();
    const double firing = 1.0 + 0.25 * beat.Next();  // the cylinders' beat
    s[static_cast<size_t>(i)] = v * firing + 0.06 * hiss[static_cast<size_t>(i)];
  }
  return Finish("EngineHum", s, 0.8);
}

std::shared_ptr<AudioClip> Click() {
  const int n = Samples(0.03);
  Noise noise(0xC11C'0002);
  std::vector<double> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    const double body = 0.7 * std::sin(kTwoPi * 3200 * t) + 0.3 * noise.Signed();
    s[static_cast<size_t>(i)] = Attack(t, 0.0002) * std::exp(-t / 0.004) * body;
  }
  FadeOut(s, 0.005);
  return Finish("Click", s, 0.8);
}

std::shared_ptr<AudioClip> Crash() { return Crash(0, 1.0); }

std::shared_ptr<AudioClip> Crash(int variant, double pitch) {
  pitch = std::clamp(pitch, 0.5, 2.0);
  const int n = Samples(0.6);
  Noise noise(0xC7A5'0003ull + static_cast<std::uint64_t>(variant) * 0x1'0000'0000ull);
  std::vector<Mode> metal = {{530, 0.3, 0.2}, {870, 0.25, 0.15}, {1330, 0.2, 0.1}};
  // Variants detune their panels a little from the first one.
  Noise tuning(0x7C0E'0000ull + static_cast<std::uint64_t>(variant));
  for (Mode& m : metal) {
    if (variant != 0) m.hz *= 0.8 + 0.4 * tuning.Unit();
    m.hz *= pitch;
  }
  std::vector<double> s(static_cast<size_t>(n));
  double crunch = 0;      // low-passed noise: a crunch rather than a hiss
  double thumpPhase = 0;  // the thump's pitch falls, so its phase is summed
  const double smoothing = std::min(0.9, 0.35 * pitch);
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    crunch += smoothing * (noise.Signed() - crunch);
    const double thumpHz = (35 + 55 * std::exp(-t / 0.12)) * pitch;
    thumpPhase += kTwoPi * thumpHz / kRate;
    const double thump = std::exp(-t / 0.15) * std::sin(thumpPhase);
    const double burst = std::exp(-t / 0.1) * crunch * 2.0;
    s[static_cast<size_t>(i)] = Attack(t, 0.001) * (burst + 0.9 * thump + Modes(metal, t));
  }
  FadeOut(s, 0.03);
  return Finish("Crash", s, 0.9);
}

std::shared_ptr<AudioClip> WinchMotorLoop() {
  // One second: whole-Hz tones and vibrato, and a rattle whose last tap dies out before the seam.
  const int n = Samples(1.0);
  Noise noise(0x3A1C'0004);
  constexpr int kTaps = 30;  // gear teeth per second
  std::vector<double> tapNoise(static_cast<size_t>(n));
  for (double& v : tapNoise) v = noise.Signed();
  std::vector<double> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    const double wobble = 0.6 * std::sin(kTwoPi * 6 * t);
    const double whine = std::sin(kTwoPi * 180 * t + wobble) + 0.5 * std::sin(kTwoPi * 360 * t + 2 * wobble) +
                         0.3 * std::sin(kTwoPi * 540 * t + 3 * wobble) + 0.15 * std::sin(kTwoPi * 1200 * t);
    // Taps sit half a period off the seam, so the loop starts and ends between two of them.
    const double sinceTap = std::fmod(t * kTaps + 0.5, 1.0) / kTaps;
    const double tap = Attack(sinceTap, 0.0005) * std::exp(-sinceTap / 0.003) * tapNoise[static_cast<size_t>(i)];
    s[static_cast<size_t>(i)] = 0.6 * whine + 0.8 * tap;
  }
  return Finish("WinchMotor", s, 0.8);
}

std::shared_ptr<AudioClip> ReversingBeepLoop() {
  const int n = Samples(1.0);
  constexpr double kOn = 0.05, kOff = 0.55, kRamp = 0.005;
  std::vector<double> s(static_cast<size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    if (t < kOn || t > kOff) continue;
    const double env = std::min({1.0, (t - kOn) / kRamp, (kOff - t) / kRamp});
    s[static_cast<size_t>(i)] = env * (std::sin(kTwoPi * 1000 * t) + 0.3 * std::sin(kTwoPi * 3000 * t));
  }
  return Finish("ReversingBeep", s, 0.7);
}

std::shared_ptr<AudioClip> MudSquelchLoop() {
  // Two seconds of churning body (whole cycles only) with squelches that end before the seam.
  const double seconds = 2.0;
  const int n = Samples(seconds);
  Noise noise(0x3D5E'0005);
  const std::vector<double> body = LoopingNoise(n, 30, 250, 60, noise);
  constexpr double kSquelchAt[] = {0.15, 0.55, 0.9, 1.35, 1.7};
  constexpr double kSquelchLength = 0.12;
  std::vector<double> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    double v = body[static_cast<size_t>(i)] * 0.25 * (0.6 + 0.4 * std::sin(kTwoPi * 1.5 * t));
    for (double at : kSquelchAt) {
      const double u = (t - at) / kSquelchLength;
      if (u < 0 || u >= 1) continue;
      const double window = std::sin(kHalfTurn * u) * std::sin(kHalfTurn * u);
      // A falling pitch: the phase of a sweep from 420 Hz down to 140 Hz.
      const double phase = kTwoPi * kSquelchLength * (420 * u - 140 * u * u);
      v += window * (std::sin(phase) + 0.3 * noise.Signed());
    }
    s[static_cast<size_t>(i)] = v;
  }
  return Finish("MudSquelch", s, 0.8);
}

std::shared_ptr<AudioClip> WindLoop() {
  // Four seconds of airy hiss that swells and eases twice (whole cycles, so the seam is clean).
  const double seconds = 4.0;
  const int n = Samples(seconds);
  Noise noise(0x3140'0009);
  const std::vector<double> hiss = LoopingNoise(n, 150, 1400, 90, noise);
  std::vector<double> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    const double gust = 0.55 + 0.3 * std::sin(kTwoPi * 0.5 * t) + 0.15 * std::sin(kTwoPi * 0.25 * t + 1.0);
    s[static_cast<size_t>(i)] = hiss[static_cast<size_t>(i)] * gust;
  }
  return Finish("Wind", s, 0.7);
}

std::shared_ptr<AudioClip> WoodKnock() {
  const int n = Samples(0.25);
  Noise noise(0x300D'0006);
  const std::vector<Mode> wood = {{190, 0.9, 0.05}, {460, 0.6, 0.035}, {820, 0.35, 0.02}, {1350, 0.2, 0.012}};
  std::vector<double> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    s[static_cast<size_t>(i)] = Attack(t, 0.0003) * (Modes(wood, t) + 0.5 * std::exp(-t / 0.002) * noise.Signed());
  }
  FadeOut(s, 0.02);
  return Finish("WoodKnock", s, 0.85);
}

std::shared_ptr<AudioClip> StoneKnock() {
  const int n = Samples(0.2);
  Noise noise(0x5707'0007);
  const std::vector<Mode> stone = {
      {120, 0.3, 0.02}, {950, 0.8, 0.018}, {1720, 0.6, 0.012}, {2650, 0.45, 0.008}, {3900, 0.3, 0.005}};
  std::vector<double> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    s[static_cast<size_t>(i)] = Attack(t, 0.0002) * (Modes(stone, t) + 0.8 * std::exp(-t / 0.003) * noise.Signed());
  }
  FadeOut(s, 0.02);
  return Finish("StoneKnock", s, 0.85);
}

std::shared_ptr<AudioClip> GearShift() {
  const int n = Samples(0.22);
  Noise noise(0x6EA5'0008);
  // Teeth meeting: a grind of filtered noise for the first 40 ms, then the clunk of the
  // selector landing, ringing briefly in the gearbox casing.
  const std::vector<Mode> casing = {{140, 0.9, 0.04}, {410, 0.5, 0.025}, {980, 0.25, 0.012}};
  constexpr double kClunkAt = 0.045;
  std::vector<double> s(static_cast<size_t>(n));
  double grind = 0;
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    grind += 0.5 * (noise.Signed() - grind);
    const double grindEnvelope = Attack(t, 0.002) * std::max(0.0, 1.0 - t / kClunkAt);
    double v = 0.35 * grindEnvelope * grind * (1.0 + 0.5 * std::sin(kTwoPi * 260 * t));
    if (t >= kClunkAt) {
      const double u = t - kClunkAt;
      v += Attack(u, 0.0004) * (Modes(casing, u) + 0.6 * std::exp(-u / 0.003) * noise.Signed());
    }
    s[static_cast<size_t>(i)] = v;
  }
  FadeOut(s, 0.02);
  return Finish("GearShift", s, 0.85);
}

std::shared_ptr<AudioClip> AxleSnap() {
  const int n = Samples(1.6);
  Noise noise(0xA71E'0009);
  // The shaft's own ringing, high and short, then the frame's, low and long.
  const std::vector<Mode> crack = {{2150, 0.5, 0.03}, {3420, 0.35, 0.02}, {1280, 0.4, 0.05}};
  const std::vector<Mode> frame = {{190, 0.5, 0.35}, {310, 0.35, 0.25}, {455, 0.25, 0.18}};
  constexpr double kDrop = 0.12;  // the body lands this long after the crack
  std::vector<double> s(static_cast<size_t>(n));
  double grit = 0;  // low-passed noise: the grind of metal on metal
  double thudPhase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = TimeOf(i);
    grit += 0.2 * (noise.Signed() - grit);
    double v = Attack(t, 0.0003) * (Modes(crack, t) + 1.5 * std::exp(-t / 0.01) * noise.Signed());
    if (t >= kDrop) {
      const double d = t - kDrop;
      thudPhase += kTwoPi * (30 + 45 * std::exp(-d / 0.1)) / kRate;
      v += Attack(d, 0.002) * (1.2 * std::exp(-d / 0.2) * std::sin(thudPhase) + Modes(frame, d));
      // The grinding comes in bursts as the wheels drag on the broken axle.
      const double rattle = 0.5 + 0.5 * std::sin(kTwoPi * 11 * d);
      v += 0.9 * std::exp(-d / 0.5) * rattle * grit;
    }
    s[static_cast<size_t>(i)] = v;
  }
  FadeOut(s, 0.1);
  return Finish("AxleSnap", s, 0.9);
}

std::shared_ptr<AudioClip> MenuTuneLoop() {
  // Eight bars of a slow pentatonic tune, plucked: each note and its echo die away before the
  // next bar, and the last one well before the seam, so the loop repeats without a click.
  constexpr double kBeat = 0.5;
  constexpr double kRoot = 196.0;  // G3
  // Semitones above the root, one per beat; a negative value is a rest.
  constexpr int kNotes[] = {0, 4, 7, 12, 9, 7, 4, -1, 2, 4, 7, 9, 7, 4, 2, -1,
                            0, 4, 7, 12, 14, 12, 9, -1, 7, 4, 2, 4, 0, -1, -1, -1};
  constexpr int kCount = static_cast<int>(sizeof(kNotes) / sizeof(kNotes[0]));
  const int n = Samples(kBeat * kCount);
  std::vector<double> s(static_cast<size_t>(n), 0.0);
  const int ring = Samples(kBeat * 1.8);
  const auto pluck = [&](int k) {
    if (kNotes[k] < 0) return;
    const double hz = kRoot * std::pow(2.0, kNotes[k] / 12.0);
    const int from = Samples(k * kBeat);
    const int length = std::min(ring, n - from);
    // The tune is made while the start screen loads: the partials and the decay run as
    // recurrences rather than three sines and an exponential per sample.
    Phasor first(0, kTwoPi * hz / kRate), second(0, kTwoPi * 2 * hz / kRate), third(0, kTwoPi * 3 * hz / kRate);
    const double fall = std::exp(-1.0 / (0.35 * kRate));
    double decay = 1.0;
    for (int i = 0; i < length; ++i) {
      const double t = TimeOf(i);
      const double attack = std::min(1.0, t / 0.01);
      const double env = attack * decay * std::max(0.0, 1.0 - t / (kBeat * 1.8));
      decay *= fall;
      const double v = first.Next() + 0.35 * second.Next() + 0.12 * third.Next();
      s[static_cast<size_t>(from + i)] += env * v;
    }
  };
  // A note rings on into the next beat but not the one after, so the notes of one parity never
  // share a sample and are plucked side by side. Each sample still sums at most two notes into
  // zero, which gives the same bits in either order.
  static_assert(kBeat * 1.8 < 2 * kBeat);
  for (int parity = 0; parity < 2; ++parity)
    ParallelFor((kCount + 1 - parity) / 2, 2, [&](int from, int to) {
      for (int j = from; j < to; ++j) pluck(2 * j + parity);
    });
  return Finish("MenuTune", s, 0.6);
}

}  // namespace bw::content
