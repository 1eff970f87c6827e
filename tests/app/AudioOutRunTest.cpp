#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"
#include "tests/support/WavRecording.h"

namespace bw::test {
namespace {

// Level 1 from a fresh store: drive off, veer right into the roadside pines (the truck meets
// pine_tree_53 at about 4.5 s), finish stage 0, and on stage 1 drive into the mud hole (reached
// at about 14.3 s, where the truck bogs down). The gas goes up at 20.5 s.
constexpr const char* kDriveScript = R"(1.0 slider GearSlider 3
1.0 hold Gas 5
2.0 hold Right 2.5
6.5 key n
7.5 press NextLevel
8.5 slider GearSlider 3
8.5 hold Gas 12
)";
constexpr double kRunSeconds = 22;

enum class Measure { Mean, Loudest100ms };

// Where the recording must (or must not) be loud. A row for a sound the level does not play
// yet is measured and printed but not held to its range: set `wired` once the scene plays it.
struct Expectation {
  const char* what;
  double from, to;  // seconds of the run
  Band band;        // {0, 0}: the whole signal
  Measure measure;
  double min, max;
  bool wired = true;
};

constexpr Band kAll{0, 0};

// Measured on this run: the hum is 0.046 at idle and 0.106 under full throttle, with about
// 0.025 between 400 Hz and 2 kHz and under 0.005 above.
const Expectation kExpectations[] = {
    {"engine idles before the throttle", 0.2, 0.95, kAll, Measure::Mean, 0.03, 0.07},
    {"hum swells with the gas on stage 0", 1.5, 5.9, kAll, Measure::Mean, 0.08, 0.14},
    {"the hum is low: nearly nothing above 2 kHz", 1.5, 4.3, kHighBand, Measure::Mean, 0, 0.01},
    {"idle again with the gas let go", 6.6, 8.4, kAll, Measure::Mean, 0.03, 0.07},
    {"hum swells with the gas on stage 1", 9.5, 14, kAll, Measure::Mean, 0.08, 0.14},
    {"the engine labours on in the mud", 14.5, 20.3, kAll, Measure::Mean, 0.08, 0.14},
    {"idle once the gas is up", 21, 22, kAll, Measure::Mean, 0.03, 0.07},
    // Not played yet: the level wires no crash clips, no "Audier" for tree knocks and no mud sound.
    {"hit: a knock as the truck meets the pine", 4.4, 5.0, kMidBand, Measure::Loudest100ms, 0.05, 1, false},
    {"hit: a crash's noise burst", 4.4, 5.0, kHighBand, Measure::Loudest100ms, 0.02, 1, false},
    {"mud: the wheels' squelch over the hum", 14.5, 20.3, kAll, Measure::Mean, 0.12, 1, false},
};

// One line a second, for the record: loudness of the whole signal and of each band.
void PrintLoudness(const WavRecording& all, const WavRecording& low, const WavRecording& mid,
                   const WavRecording& high) {
  std::printf("  second   rms     dBFS   loudest 100 ms   low    mid    high\n");
  for (int s = 0; s < all.seconds(); ++s)
    std::printf("  %2d-%-2d   %.4f  %6.1f   %.4f          %.4f %.4f %.4f\n", s, s + 1, all.Rms(s, s + 1),
                ToDbfs(all.Rms(s, s + 1)), all.PeakRms(s, s + 1), low.Rms(s, s + 1), mid.Rms(s, s + 1),
                high.Rms(s, s + 1));
}

TEST(AudioOutRun, DrivingLevelOneIsHeardWhereTheGamePlaysIt) {
  TempDir dir;
  const std::string wavPath = dir.File("drive.wav");
  ProcessResult r = RunBogwood({"--headless", "--scene", "2", "--data-dir", dir.File("data"), "--script",
                                dir.Write("drive.txt", kDriveScript), "--seconds", std::to_string(kRunSeconds),
                                "--audio-out", wavPath});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string error;
  const auto wav = WavRecording::Load(wavPath, error);
  ASSERT_TRUE(wav) << error;
  // The recording follows the run's clock, not the wall clock: 22 s of game, 22 s of sound.
  EXPECT_EQ(wav->frames(), static_cast<long long>(kRunSeconds * wav->frequency()));

  const WavRecording low = wav->InBand(kLowBand), mid = wav->InBand(kMidBand), high = wav->InBand(kHighBand);
  PrintLoudness(*wav, low, mid, high);
  const auto inBand = [&](Band b) -> const WavRecording& {
    if (b.lowHz == kLowBand.lowHz) return low;
    if (b.lowHz == kMidBand.lowHz) return mid;
    if (b.lowHz == kHighBand.lowHz) return high;
    return *wav;
  };
  for (const Expectation& e : kExpectations) {
    const WavRecording& signal = inBand(e.band);
    const double level = e.measure == Measure::Mean ? signal.Rms(e.from, e.to) : signal.PeakRms(e.from, e.to);
    std::printf("  %-45s %5.1f-%-5.1f s  %.4f%s\n", e.what, e.from, e.to, level, e.wired ? "" : "  (not wired yet)");
    if (!e.wired) continue;
    EXPECT_GE(level, e.min) << e.what;
    EXPECT_LE(level, e.max) << e.what;
  }
}

TEST(AudioOutRun, ATargetThatCannotBeWrittenStopsTheRunWithOneLine) {
  TempDir dir;
  struct Case {
    std::string target;
    int exitCode;
    std::string message;
  } cases[] = {
      {dir.File("sound.png"), 2, "does not end in .wav"},
      {dir.File("no-such-folder/sound.wav"), 1, "no-such-folder/sound.wav"},
  };
  for (const Case& c : cases) {
    ProcessResult r = RunBogwood({"--headless", "--data-dir", dir.File("data"), "--frames", "1", "--audio-out", c.target});
    EXPECT_EQ(r.exitCode, c.exitCode) << c.target << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace bw::test
