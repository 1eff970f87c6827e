/*
 * Drives audio sources through a World and then asks OpenAL itself what its voices are doing, so
 * the checks cover what reached the device. The fixture opens a silent device for each test,
 * AddSource builds a source, and Main and Shots turn its id into OpenAL names for State, Int,
 * Float and Position to query. Those queries act on whichever context is current, which matters
 * once two worlds exist. A table of steps covers pausing and stopping, single tests cover
 * settings, voices and buffers, and the last one converts samples without a device.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {
namespace {

// OpenAL's null output mixes in real time with no sound card. OpenAL reads its driver list
// once per process, so it is set before any test runs.
[[maybe_unused]] const bool kNullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

// Long enough that no voice reaches its end while a test looks at it, however slow the machine.
std::shared_ptr<AudioClip> LongClip(int channels = 1) {
  return AudioClip::Create("long", 60 * 8000, channels, 8000);
}

ALint State(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}
// Starts at -1 so that a failed query, which writes nothing, cannot pass for AL_FALSE or for
// buffer 0.
ALint Int(ALuint source, ALenum what) {
  ALint v = -1;
  alGetSourcei(source, what, &v);
  return v;
}
float Float(ALuint source, ALenum what) {
  ALfloat v = -1;
  alGetSourcef(source, what, &v);
  return v;
}
std::array<float, 3> Position(ALuint source) {
  std::array<float, 3> p{};
  alGetSourcefv(source, AL_POSITION, p.data());
  return p;
}
using P = std::array<float, 3>;

class OpenAlBackendTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.audio().UseSilentDevice()) << world.log().Captured().back().text; }

  // The clip is in place before the source is enabled, so it plays on enable.
  AudioSource& AddSource(std::shared_ptr<AudioClip> clip, Vector3 position = {}, bool active = true) {
    GameObject& obj = world.CreateGameObject("Source");
    obj.SetActive(false);
    obj.transform().SetPosition(position);
    AudioSource& s = obj.AddComponent<AudioSource>();
    s.SetClip(std::move(clip));
    obj.SetActive(active);
    return s;
  }
  // The backend is looked up on each use: the world may have been given a new one.
  OpenAlBackend& al() { return dynamic_cast<OpenAlBackend&>(world.audio().backend()); }
  // Gives 0 for a source the backend does not know, as after its object is destroyed.
  ALuint Main(const AudioSource& s) { return al().MainVoice(s.instanceId()); }
  std::vector<ALuint> Shots(const AudioSource& s) { return al().OneShotVoices(s.instanceId()); }

  // The log is captured because SetUp reports its last line and the unplayable-clip test counts
  // warnings in it.
  World world{{.echoLog = false, .captureLog = true}};
};

TEST_F(OpenAlBackendTest, OpensOpenAlOnTheNullOutput) {
  EXPECT_FALSE(al().deviceName().empty());
  EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_INVERSE_DISTANCE_CLAMPED);
}

enum class Do { Nothing, Pause, UnPause, Stop, Play, OneShot, ListenerPause, ListenerResume, IgnorePause };

// What to do to the source, then what both kinds of voice must show. Zero can stand for no
// one-shots because it is not an AL state.
struct MirrorStep {
  Do action;
  ALint main;   // the main voice's AL state after the action
  ALint shots;  // every one-shot voice's state; 0: the source has none
};

struct MirrorCase {
  const char* name;
  bool ignoreListenerPause = false;
  std::vector<MirrorStep> steps;
};
void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.name; }

// The parameter comes from WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would add a second one.
class OpenAlMirrorTest : public OpenAlBackendTest, public testing::WithParamInterface<MirrorCase> {
 protected:
  void Apply(Do action, AudioSource& s) {
    switch (action) {
      case Do::Nothing: break;
      case Do::Pause: s.Pause(); break;
      case Do::UnPause: s.UnPause(); break;
      case Do::Stop: s.Stop(); break;
      case Do::Play: s.Play(); break;
      case Do::OneShot: s.PlayOneShot(LongClip()); break;
      case Do::ListenerPause: world.audio().SetPaused(true); break;
      case Do::ListenerResume: world.audio().SetPaused(false); break;
      case Do::IgnorePause: s.SetIgnoreListenerPause(true); break;
    }
  }
};

// Each case starts with the main voice and one one-shot playing.
TEST_P(OpenAlMirrorTest, AlStateFollowsTheSource) {
  const MirrorCase& c = GetParam();
  AudioSource& s = AddSource(LongClip());
  s.SetIgnoreListenerPause(c.ignoreListenerPause);
  s.PlayOneShot(LongClip());
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const MirrorStep& step = c.steps[i];
    Apply(step.action, s);
    // Lets per-frame updates reach OpenAL before the voices are read. The longest case has five
    // steps, 1.25 seconds of game time, so the 60-second clips do not run out.
    world.Frame(0.25);
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(State(Main(s)), step.main);
    const std::vector<ALuint> shots = Shots(s);
    if (step.shots == 0) {
      EXPECT_TRUE(shots.empty());
    } else {
      // Without this an empty list would pass, as the loop below would check nothing.
      ASSERT_FALSE(shots.empty());
      for (ALuint shot : shots) EXPECT_EQ(State(shot), step.shots);
    }
  }
}

constexpr ALint Playing = AL_PLAYING, Paused = AL_PAUSED, Stopped = AL_STOPPED, Initial = AL_INITIAL;
// A source's own pause and the listener's pause are separate holds, and a playing voice sounds
// only when neither applies, unless its source ignores the listener's. In
// OwnPauseOutlastsListenerPause both are set; resuming the listener still leaves the source's own,
// so the voice stays paused until UnPause. Initial marks a voice that is waiting to start, unlike
// Paused, which has already begun. The last case stops and replays first to drop the one-shot each
// case starts with, since all shots in a step must share one state.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAlMirrorTest,
    testing::Values(
        MirrorCase{.name = "Plays", .steps = {{Do::Nothing, Playing, Playing}}},
        MirrorCase{.name = "PauseHoldsEveryVoice",
                   .steps = {{Do::Pause, Paused, Paused}, {Do::UnPause, Playing, Playing}}},
        MirrorCase{.name = "StopSilencesEveryVoice", .steps = {{Do::Stop, Stopped, 0}, {Do::UnPause, Stopped, 0}}},
        MirrorCase{.name = "ListenerPauseHoldsEveryVoice",
                   .steps = {{Do::ListenerPause, Paused, Paused}, {Do::ListenerResume, Playing, Playing}}},
        MirrorCase{.name = "IgnoresListenerPause",
                   .ignoreListenerPause = true,
                   .steps = {{Do::ListenerPause, Playing, Playing}}},
        MirrorCase{.name = "IgnoringTurnedOnUnderListenerPause",
                   .steps = {{Do::ListenerPause, Paused, Paused}, {Do::IgnorePause, Playing, Playing}}},
        MirrorCase{.name = "OwnPauseOutlastsListenerPause",
                   .steps = {{Do::ListenerPause, Paused, Paused},
                             {Do::Pause, Paused, Paused},
                             {Do::ListenerResume, Paused, Paused},
                             {Do::UnPause, Playing, Playing}}},
        MirrorCase{.name = "UnPauseWaitsForListener",
                   .steps = {{Do::Pause, Paused, Paused},
                             {Do::ListenerPause, Paused, Paused},
                             {Do::UnPause, Paused, Paused},
                             {Do::ListenerResume, Playing, Playing}}},
        MirrorCase{.name = "PlayUnderListenerPauseWaitsAtStart",
                   .steps = {{Do::Stop, Stopped, 0},
                             {Do::ListenerPause, Stopped, 0},
                             {Do::Play, Initial, 0},
                             {Do::ListenerResume, Playing, 0}}},
        MirrorCase{.name = "PlayLiftsOwnPause", .steps = {{Do::Pause, Paused, Paused}, {Do::Play, Playing, Playing}}},
        MirrorCase{.name = "OneShotOnPausedSourceWaits",
                   .steps = {{Do::Stop, Stopped, 0},
                             {Do::Play, Playing, 0},
                             {Do::Pause, Paused, 0},
                             {Do::OneShot, Paused, Initial},
                             {Do::UnPause, Playing, Playing}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenAlBackendTest, SettingsReachTheDevice) {
  AudioSource& s = AddSource(LongClip(), {1, 2, 3});
  s.SetVolume(0.3f);
  s.SetPitch(1.5f);
  s.SetLoop(true);
  s.SetMinDistance(2);
  s.SetMaxDistance(40);
  s.SetSpatialBlend(1);
  s.PlayOneShot(LongClip(), 0.5f);
  world.Frame(0.25);

  const ALuint main = Main(s);
  EXPECT_FLOAT_EQ(Float(main, AL_GAIN), 0.3f);
  EXPECT_FLOAT_EQ(Float(main, AL_PITCH), 1.5f);
  EXPECT_EQ(Int(main, AL_LOOPING), AL_TRUE);
  EXPECT_FLOAT_EQ(Float(main, AL_REFERENCE_DISTANCE), 2);
  EXPECT_FLOAT_EQ(Float(main, AL_MAX_DISTANCE), 40);
  EXPECT_EQ(Int(main, AL_SOURCE_RELATIVE), AL_FALSE);
  EXPECT_EQ(Position(main), (P{1, 2, -3}));  // OpenAL's z points the other way

  ASSERT_EQ(Shots(s).size(), 1u);
  // The name is kept past the next frame: the later reads must find this same voice changed, not a
  // new one.
  const ALuint shot = Shots(s)[0];
  EXPECT_FLOAT_EQ(Float(shot, AL_GAIN), 0.15f);  // the source's volume times the shot's scale
  EXPECT_FLOAT_EQ(Float(shot, AL_PITCH), 1.5f);
  EXPECT_EQ(Int(shot, AL_LOOPING), AL_FALSE);  // a one-shot never loops, whatever its source does
  EXPECT_FLOAT_EQ(Float(shot, AL_REFERENCE_DISTANCE), 2);

  // Later changes reach the one-shot too, and positions follow the object frame by frame.
  s.SetVolume(0.8f);
  s.transform().SetPosition({4, 5, 6});
  world.Frame(0.25);
  // The shot keeps its own scale of 0.5, so the new gain is 0.8 * 0.5.
  EXPECT_FLOAT_EQ(Float(shot, AL_GAIN), 0.4f);
  EXPECT_EQ(Position(main), (P{4, 5, -6}));
  EXPECT_EQ(Position(shot), (P{4, 5, -6}));
}

TEST_F(OpenAlBackendTest, FlatSourceSitsOnTheListener) {
  AudioSource& s = AddSource(LongClip(), {10, 0, 0});
  s.SetSpatialBlend(0);
  world.Frame(0.25);
  const ALuint main = Main(s);
  // A relative position of zero puts the sound at the listener wherever the object is, and a
  // rolloff of 0 stops distance from changing its gain.
  EXPECT_EQ(Int(main, AL_SOURCE_RELATIVE), AL_TRUE);
  EXPECT_EQ(Position(main), (P{0, 0, 0}));
  EXPECT_FLOAT_EQ(Float(main, AL_ROLLOFF_FACTOR), 0);

  // No frame runs before the checks below, so the setter itself has to send the change.
  s.SetSpatialBlend(1);
  EXPECT_EQ(Int(main, AL_SOURCE_RELATIVE), AL_FALSE);
  EXPECT_EQ(Position(main), (P{10, 0, 0}));
  EXPECT_FLOAT_EQ(Float(main, AL_ROLLOFF_FACTOR), 1);
}

TEST_F(OpenAlBackendTest, PositionIsInPlaceBeforeTheFirstSample) {
  AudioSource& s = AddSource(LongClip(), {0, 0, 0}, /*active=*/false);
  s.SetSpatialBlend(1);
  // Moved away from the origin while inactive, so a voice started with a stale position would show
  // up below.
  s.transform().SetPosition({7, 0, 1});
  s.gameObject().SetActive(true);  // plays now, before any frame has run
  EXPECT_EQ(State(Main(s)), AL_PLAYING);
  EXPECT_EQ(Position(Main(s)), (P{7, 0, -1}));
}

TEST_F(OpenAlBackendTest, ListenerPoseReachesEveryNewDevice) {
  // Set on the first device and not repeated, so the second can only get it from what the audio
  // system kept.
  world.audio().SetListenerPose({1, 2, 3}, {0, 0, 1}, {0, 1, 0});
  AudioSource& s = AddSource(LongClip());
  ASSERT_TRUE(world.audio().UseSilentDevice());  // a fresh device learns the pose and the source

  std::array<float, 3> position{};
  // Forward and then up, three values each. Negating z turns forward {0, 0, 1} into {0, 0, -1} and
  // leaves this up unchanged.
  std::array<float, 6> orientation{};
  alGetListenerfv(AL_POSITION, position.data());
  alGetListenerfv(AL_ORIENTATION, orientation.data());
  EXPECT_EQ(position, (P{1, 2, -3}));
  EXPECT_EQ(orientation, (std::array<float, 6>{0, 0, -1, 0, 1, 0}));
  EXPECT_NE(Main(s), 0u);
  EXPECT_EQ(State(Main(s)), AL_INITIAL);  // silent on the new device until played again
  s.Play();
  EXPECT_EQ(State(Main(s)), AL_PLAYING);
}

TEST_F(OpenAlBackendTest, DestroyedSourceFreesItsVoices) {
  AudioSource& s = AddSource(LongClip());
  s.PlayOneShot(LongClip());
  // The voice names and the id are taken now, because s must not be used after its object is
  // destroyed.
  const ALuint main = Main(s);
  const ALuint shot = Shots(s).at(0);
  const AudioSourceId id = s.instanceId();
  world.Destroy(s.gameObject());
  world.Frame(0.25);
  EXPECT_FALSE(alIsSource(main));
  EXPECT_EQ(al().MainVoice(id), 0u);
  EXPECT_EQ(State(shot), AL_STOPPED);  // the pool keeps the voice for the next one-shot
  EXPECT_TRUE(al().OneShotVoices(id).empty());
}

TEST_F(OpenAlBackendTest, FullPoolGivesUpTheOldestOneShot) {
  AudioSource& a = AddSource(LongClip());
  AudioSource& b = AddSource(LongClip());
  // Fills the pool exactly, so that the next one-shot has to take a voice already in use.
  for (int i = 0; i < OpenAlBackend::kOneShotVoices; ++i) a.PlayOneShot(LongClip());
  const ALuint oldest = Shots(a).at(0);
  b.PlayOneShot(LongClip());

  EXPECT_EQ(Shots(a).size(), static_cast<size_t>(OpenAlBackend::kOneShotVoices - 1));
  ASSERT_EQ(Shots(b).size(), 1u);
  // The same OpenAL source changes owner, and with it the id it is listed under.
  EXPECT_EQ(Shots(b)[0], oldest);
  EXPECT_EQ(State(oldest), AL_PLAYING);

  a.Stop();  // only a's one-shots go
  EXPECT_TRUE(Shots(a).empty());
  EXPECT_EQ(State(Shots(b).at(0)), AL_PLAYING);
}

TEST_F(OpenAlBackendTest, OneBufferPerClipInItsOwnFormat) {
  auto stereo = AudioClip::Create("stereo", 1000, 2, 22050);
  AudioSource& a = AddSource(stereo);
  AudioSource& b = AddSource(stereo);
  ALint buffer = Int(Main(a), AL_BUFFER);
  EXPECT_EQ(Int(Main(b), AL_BUFFER), buffer);
  EXPECT_EQ(al().bufferCount(), 1);

  ALint channels = 0, bits = 0, frequency = 0, size = 0;
  alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
  alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
  alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &frequency);
  alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(bits, 16);
  EXPECT_EQ(frequency, 22050);
  // 1000 frames of 2 channels at 2 bytes a sample, 4000 bytes.
  EXPECT_EQ(size, 1000 * 2 * 2);
}

TEST_F(OpenAlBackendTest, BufferGoesWithItsClip) {
  AudioSource& s = AddSource(LongClip());
  // Each pass makes a new clip, and nothing in the test holds on to the one it replaces. OpenAL
  // will not delete a buffer still attached to a source, so the voice has to let go of the old one
  // before it can be freed; five clips in all leave one buffer.
  for (int i = 0; i < 4; ++i) {
    s.SetClip(LongClip());  // the clip before is gone now
    s.Play();
  }
  EXPECT_EQ(al().bufferCount(), 1);
  EXPECT_EQ(State(Main(s)), AL_PLAYING);
}

TEST_F(OpenAlBackendTest, UnplayableClipWarnsOnceAndStaysSilent) {
  AudioSource& s = AddSource(AudioClip::Create("surround", 8000, 6, 8000));
  s.Play();
  // The third attempt, after enabling and Play; the warning must still have been logged only once.
  s.PlayOneShot(s.clip());
  EXPECT_NE(State(Main(s)), AL_PLAYING);
  EXPECT_TRUE(Shots(s).empty());
  EXPECT_EQ(world.log().Count("6 channels", LogLevel::Warning), 1);
  EXPECT_TRUE(s.isPlaying());  // the game's clock does not depend on the device
}

// OpenAL calls act on one current context, and voice names belong to a context, so each backend
// has to switch to its own before it touches a voice.
TEST_F(OpenAlBackendTest, TwoWorldsKeepTheirOwnDevices) {
  World other{{.echoLog = false, .captureLog = true}};
  ASSERT_TRUE(other.audio().UseSilentDevice());
  AudioSource& mine = AddSource(LongClip());
  GameObject& obj = other.CreateGameObject("Theirs");
  obj.SetActive(false);
  AudioSource& theirs = obj.AddComponent<AudioSource>();
  theirs.SetClip(LongClip());
  obj.SetActive(true);
  theirs.SetVolume(0.25f);

  mine.SetVolume(0.5f);  // makes this world's context current again
  EXPECT_FLOAT_EQ(Float(Main(mine), AL_GAIN), 0.5f);
  auto& theirAl = dynamic_cast<OpenAlBackend&>(other.audio().backend());
  const ALuint theirMain = theirAl.MainVoice(theirs.instanceId());  // and now the other's
  EXPECT_FLOAT_EQ(Float(theirMain, AL_GAIN), 0.25f);
}

struct PcmCase {
  float in;
  std::int16_t out;
};

TEST(AlBufferTest, SamplesBecomeClipped16BitPcm) {
  const std::vector<PcmCase> cases = {{0.f, 0},          {1.f, 32767},  {-1.f, -32767}, {0.5f, 16384},
                                      {-0.5f, -16384},   {2.f, 32767},  {-3.f, -32767},
                                      {std::nanf(""), 0}};
  std::vector<float> in;
  for (const PcmCase& c : cases) in.push_back(c.in);
  // Samples are clipped to -1..1 and scaled by 32767: 0.5 gives 16383.5, which rounds to 16384,
  // and -3 becomes -1 and so -32767. NaN cannot be clipped into that range and becomes 0.
  const std::vector<std::int16_t> out = AlBuffer::ToPcm16(in, in.size());
  ASSERT_EQ(out.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(out[i], cases[i].out) << "sample " << cases[i].in;

  // The count is an upper limit: asking for 100 of the eight samples gives eight.
  EXPECT_EQ(AlBuffer::ToPcm16(in, 3).size(), 3u);
  EXPECT_EQ(AlBuffer::ToPcm16(in, 100).size(), in.size());
}

}  // namespace
}  // namespace bw
