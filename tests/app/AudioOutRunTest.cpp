#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"
#include "tests/support/WavRecording.h"

namespace bw::test {
namespace {

// Level 1 from a fresh store: drive off, veer right into a roadside pine (the truck meets it at
// about 6.8 s), finish stage 0, and on stage 1 drive into the mud hole, where the truck bogs
// down. The gas goes up at 22 s. Stage 0 starts parked: the knob goes to D at once, and the
// truck creeps at idle until the gas goes down. The veer is the steering wheel (bottom left,
// centre 200, 180) gripped at its top and dragged round clockwise to full lock, then let go.
constexpr const char* kDriveScript = R"(0.1 slider GearSlider 3
1.0 hold Gas 6.5
2.0 pointer 200 303 down
2.0 pointer 323 180 move
2.0 pointer 200 57 move
2.0 pointer 154 66 move
2.9 pointer 154 66 up
8.0 key n
9.0 press NextLevel
10.0 slider GearSlider 3
10.0 hold Gas 12
)";
constexpr double kRunSeconds = 24;

enum class Measure { Mean, Loudest100ms };
// The whole signal, or one band of it (see WavRecording.h).
enum Part { kWhole, kLow, kMid, kHigh };

// Where the recording must (or must not) be loud. A row for a sound the level does not play
// yet is measured and printed but not held to its range: set `wired` once the scene plays it.
struct Expectation {
  const char* what;
  double from, to;  // seconds of the run
  Part part;
  Measure measure;
  double min, max;
  bool wired = true;
};

// Measured on this run: the hum is 0.046 at idle and 0.106 under full throttle, with about
// 0.025 between 400 Hz and 2 kHz and under 0.005 above.
const Expectation kExpectations[] = {
    {"engine idles before the throttle", 0.2, 0.95, kWhole, Measure::Mean, 0.03, 0.07},
    {"hum swells with the gas on stage 0", 1.5, 6.3, kWhole, Measure::Mean, 0.08, 0.14},
    {"the hum is low: nearly nothing above 2 kHz", 1.5, 6.3, kHigh, Measure::Mean, 0, 0.01},
    // A tree knocks (the impact sounds' wood clip) rather than crashes: the knock sits between
    // 400 Hz and 2 kHz, well over the hum's level there.
    {"hit: a knock as the truck meets the pine", 6.4, 7.4, kMid, Measure::Loudest100ms, 0.05, 1},
    {"idle again with the gas let go", 8.1, 9.9, kWhole, Measure::Mean, 0.02, 0.07},
    {"hum swells with the gas on stage 1", 11, 15, kWhole, Measure::Mean, 0.08, 0.14},
    {"mud: the wheels' squelch over the hum", 16.5, 21.5, kWhole, Measure::Mean, 0.12, 1},
    {"idle once the gas is up", 23, 24, kWhole, Measure::Mean, 0.03, 0.07},
};

// One line a second, for the record: loudness of the whole signal and of each band.
void PrintLoudness(const std::vector<WavRecording>& parts) {
  const WavRecording& all = parts[kWhole];
  std::printf("  second   rms     dBFS   loudest 100 ms   low    mid    high\n");
  for (int s = 0; s < all.seconds(); ++s)
    std::printf("  %2d-%-2d   %.4f  %6.1f   %.4f          %.4f %.4f %.4f\n", s, s + 1, all.Rms(s, s + 1),
                ToDbfs(all.Rms(s, s + 1)), all.PeakRms(s, s + 1), parts[kLow].Rms(s, s + 1),
                parts[kMid].Rms(s, s + 1), parts[kHigh].Rms(s, s + 1));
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

  const std::vector<WavRecording> parts = {*wav, wav->InBand(kLowBand), wav->InBand(kMidBand), wav->InBand(kHighBand)};
  PrintLoudness(parts);
  for (const Expectation& e : kExpectations) {
    const WavRecording& signal = parts[e.part];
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
    ProcessResult r =
        RunBogwood({"--headless", "--data-dir", dir.File("data"), "--frames", "1", "--audio-out", c.target});
    EXPECT_EQ(r.exitCode, c.exitCode) << c.target << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace bw::test
