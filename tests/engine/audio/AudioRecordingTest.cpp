#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/WavRecording.h"

namespace bw {
namespace {

using test::TempDir;
using test::WavRecording;

constexpr double kFrame = 1.0 / 60.0;

// Whole cycles in whole seconds, so a looping copy has no seam.
std::shared_ptr<AudioClip> Tone(double seconds, double hz = 440, double amplitude = 0.5) {
  const int rate = 22050;
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return AudioClip::FromSamples("tone", std::move(s), 1, rate);
}

// A world whose sound goes to a file, driven frame by frame.
class Recording {
 public:
  explicit Recording(const std::string& path) { ok_ = world_.audio().RecordTo(path); }
  World& world() { return world_; }
  bool ok() const { return ok_; }

  AudioSource& AddSource(std::shared_ptr<AudioClip> clip) {
    GameObject& obj = world_.CreateGameObject("Speaker");
    auto& source = obj.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.SetClip(std::move(clip));
    return source;
  }
  // Frames of `dt` until the run's time reaches `seconds`.
  void RunUntil(double seconds, double dt = kFrame) {
    while (world_.time().realtimeSinceStartup() < seconds - 1e-9) world_.Frame(dt);
  }

 private:
  World world_{{.echoLog = false, .captureLog = true}};
  bool ok_ = false;
};

WavRecording LoadOrFail(const std::string& path) {
  std::string error;
  auto wav = WavRecording::Load(path, error);
  EXPECT_TRUE(wav) << error;
  return wav ? *wav : WavRecording({}, MixRecorder::kFrequency);
}

TEST(AudioRecording, FileIsAsLongAsTheRunsTimeToTheSample) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // frame times, in seconds
  } cases[] = {
      {"ninety frames at sixty a second", std::vector<double>(90, kFrame)},
      {"uneven frames, as in a window", {0.011, 0.0333, 0.25, 0.0071, 0.0166, 0.3, 0.001}},
      {"frames of no time add nothing", {0.1, 0, 0, 0.1, 0}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    double total = 0;
    {
      Recording rec(dir.File("r.wav"));
      ASSERT_TRUE(rec.ok()) << c.name;
      for (double dt : c.frames) {
        rec.world().Frame(dt);
        total += static_cast<float>(dt);  // the frame's time goes through the clock as a float
      }
    }
    const WavRecording wav = LoadOrFail(dir.File("r.wav"));
    EXPECT_EQ(wav.frequency(), MixRecorder::kFrequency) << c.name;
    EXPECT_EQ(wav.fileChannels(), 2) << c.name;
    EXPECT_EQ(wav.frames(), std::llround(total * MixRecorder::kFrequency)) << c.name;
  }
}

// What plays when, against where the file is loud. Spans keep clear of the cues by a few
// frames, as a sound is heard from the start of the frame that starts it.
struct Cue {
  double at;
  std::function<void(World&, AudioSource&)> act;
};
struct Span {
  double from, to;
  double minRms, maxRms;
};
// A flat source's tone at full volume comes out at 0.21 (the two channels averaged); OpenAL's
// dither leaves about 1e-5 in silence.
constexpr double kQuiet = 0.002;
constexpr double kLoudMin = 0.17, kLoudMax = 0.25;

void Play(World&, AudioSource& s) { s.Play(); }
void PauseListener(World& w, AudioSource&) { w.audio().SetPaused(true); }
void ResumeListener(World& w, AudioSource&) { w.audio().SetPaused(false); }
void QuarterVolume(World&, AudioSource& s) { s.SetVolume(0.25f); }

TEST(AudioRecording, SoundIsInTheFileWhereTheGamePlayedIt) {
  struct Case {
    const char* name;
    bool loop;
    std::vector<Cue> cues;
    std::vector<Span> spans;
  } cases[] = {
      {"a half-second clip, heard from its frame to its end",
       false,
       {{0.3, Play}},
       {{0, 0.28, 0, kQuiet}, {0.33, 0.77, kLoudMin, kLoudMax}, {0.84, 1.2, 0, kQuiet}}},
      {"the listener pause holds a loop and resuming goes on",
       true,
       {{0.1, Play}, {0.5, PauseListener}, {0.9, ResumeListener}},
       {{0.13, 0.47, kLoudMin, kLoudMax}, {0.53, 0.87, 0, kQuiet}, {0.93, 1.2, kLoudMin, kLoudMax}}},
      {"a quarter of the volume is a quarter of the level",
       true,
       {{0.1, Play}, {0.6, QuarterVolume}},
       {{0.13, 0.57, kLoudMin, kLoudMax}, {0.63, 1.2, kLoudMin / 4, kLoudMax / 4}}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    {
      Recording rec(dir.File("r.wav"));
      ASSERT_TRUE(rec.ok()) << c.name;
      AudioSource& source = rec.AddSource(Tone(c.loop ? 1.0 : 0.5));
      source.SetLoop(c.loop);
      for (const Cue& cue : c.cues) {
        rec.RunUntil(cue.at);
        cue.act(rec.world(), source);
      }
      rec.RunUntil(1.2);
    }
    const WavRecording wav = LoadOrFail(dir.File("r.wav"));
    for (const Span& s : c.spans) {
      const double rms = wav.Rms(s.from, s.to);
      EXPECT_GE(rms, s.minRms) << c.name << ", " << s.from << "-" << s.to << " s";
      EXPECT_LE(rms, s.maxRms) << c.name << ", " << s.from << "-" << s.to << " s";
    }
  }
}

TEST(AudioRecording, TheSameRunGivesTheSameSound) {
  TempDir dir;
  for (const char* name : {"a.wav", "b.wav"}) {
    Recording rec(dir.File(name));
    ASSERT_TRUE(rec.ok());
    AudioSource& hum = rec.AddSource(content::EngineHumLoop());
    hum.SetLoop(true);
    rec.RunUntil(0.2);
    hum.Play();
    rec.RunUntil(0.5);
    hum.SetPitch(1.6f);
    rec.RunUntil(0.8);
  }
  const WavRecording a = LoadOrFail(dir.File("a.wav")), b = LoadOrFail(dir.File("b.wav"));
  EXPECT_GT(a.Rms(0.3, 0.8), 0.05);
  EXPECT_EQ(a.samples(), b.samples());
}

// The band check is what lets a test tell the engine from a crash in a level's recording.
TEST(AudioRecording, BandsTellTheEnginesHumFromACrash) {
  TempDir dir;
  {
    Recording rec(dir.File("r.wav"));
    ASSERT_TRUE(rec.ok());
    AudioSource& hum = rec.AddSource(content::EngineHumLoop());
    hum.SetLoop(true);
    hum.SetVolume(0.5f);
    AudioSource& crash = rec.AddSource(content::Crash());
    hum.Play();
    rec.RunUntil(1.0);
    hum.Stop();
    crash.Play();
    rec.RunUntil(1.6);
  }
  const WavRecording wav = LoadOrFail(dir.File("r.wav"));
  const WavRecording low = wav.InBand(test::kLowBand), high = wav.InBand(test::kHighBand);
  const double humAll = wav.Rms(0.1, 0.9), humLow = low.Rms(0.1, 0.9), humHigh = high.Rms(0.1, 0.9);
  const double crashAll = wav.PeakRms(1.0, 1.6), crashHigh = high.PeakRms(1.0, 1.6);
  std::cout << "hum: all " << humAll << ", low " << humLow << ", high " << humHigh << "; crash (loudest 100 ms): all "
            << crashAll << ", high " << crashHigh << "\n";
  EXPECT_GT(humLow, 0.8 * humAll);     // nearly all of the hum is low
  EXPECT_LT(humHigh, 0.02 * humAll);   // and next to nothing is high
  EXPECT_GT(crashHigh, 10 * humHigh);  // a crash's noise burst reaches far up
  EXPECT_GT(crashHigh, 0.05 * crashAll);
}

TEST(AudioRecording, AFileThatCannotBeWrittenLeavesTheGameRunningSilent) {
  World world{{.echoLog = false, .captureLog = true}};
  EXPECT_FALSE(world.audio().RecordTo("/nonexistent-folder/r.wav"));
  EXPECT_EQ(world.log().Count("/nonexistent-folder/r.wav", LogLevel::Error), 1);
  GameObject& obj = world.CreateGameObject("Speaker");
  obj.AddComponent<AudioSource>().SetClip(Tone(0.5));
  for (int i = 0; i < 10; ++i) world.Frame(kFrame);
  EXPECT_EQ(world.audio().sourceCount(), 1);
}

}  // namespace
}  // namespace bw
