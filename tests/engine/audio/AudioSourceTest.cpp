/*
 * Checks playback position, play state and backend calls of audio sources, using the silent
 * backend and frames of fixed length. The fixture hands out sources on inactive objects; a test
 * sets them up, activates the object, steps the world and reads the source or the backend's call
 * counts. A table of steps covers pausing, looping, pitch and one-shots, and separate tests cover
 * enabling, copying, moving and changing the backend. The last tests need no world and check how a
 * clip's length is worked out.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {
namespace {

// Quarter-second frames and one-second clips keep every position exact in binary floats.
constexpr double kFrame = 0.25;

// At 8000 samples a second, half a second is exactly 4000 samples, so the cast to int loses
// nothing for the lengths used here.
std::shared_ptr<AudioClip> ClipOfSeconds(float seconds) {
  return AudioClip::Create("clip", static_cast<int>(seconds * 8000), 1, 8000);
}

class AudioSourceTest : public testing::Test {
 protected:
  // An inactive object, so the clip is in place before the source is enabled.
  AudioSource& AddSource(const std::string& name = "Engine") {
    // The object is handed out inactive, so each test has to activate it before anything can play.
    GameObject& obj = world.CreateGameObject(name);
    obj.SetActive(false);
    return obj.AddComponent<AudioSource>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Looked up on each call, so it follows a SetBackend. The reference form of the cast throws if
  // the backend is of another type.
  NullAudioBackend& backend() { return dynamic_cast<NullAudioBackend&>(world.audio().backend()); }

  World world{{.echoLog = false, .captureLog = true}};
};

enum class Action { None, Pause, UnPause, Stop, Play, ListenerPause, ListenerResume, FreezeGameTime };

struct Step {
  Action action;
  int frames;  // stepped after the action
  // The position expected from time() after those frames: three frames of 0.25 from the start give
  // 0.75.
  float time;
  bool playing;
};

// A row names only the settings it changes; the test applies all of them, so these defaults count
// for the other rows.
struct PlaybackCase {
  const char* name;
  bool loop = false;
  float pitch = 1.f;
  bool ignoreListenerPause = false;
  bool oneShot = false;  // a half-second one-shot on a source with no clip of its own
  std::vector<Step> steps;
};
// GoogleTest finds this by the argument's type and prints the case's name instead of its bytes.
void PrintTo(const PlaybackCase& c, std::ostream* out) { *out << c.name; }

class AudioPlaybackTest : public AudioSourceTest, public testing::WithParamInterface<PlaybackCase> {
 protected:
  void Apply(Action a, AudioSource& s) {
    switch (a) {
      case Action::None: break;
      case Action::Pause: s.Pause(); break;
      case Action::UnPause: s.UnPause(); break;
      case Action::Stop: s.Stop(); break;
      case Action::Play: s.Play(); break;
      case Action::ListenerPause: world.audio().SetPaused(true); break;
      case Action::ListenerResume: world.audio().SetPaused(false); break;
      // Stops game time only. The "GameTimeFrozen" row still expects 0.5 after two frames, since
      // sound runs on real time.
      case Action::FreezeGameTime: world.time().SetTimeScale(0); break;
    }
  }
};

TEST_P(AudioPlaybackTest, PositionFollowsRealTimeAndState) {
  const PlaybackCase& c = GetParam();
  AudioSource& s = AddSource();
  s.SetLoop(c.loop);
  s.SetPitch(c.pitch);
  s.SetIgnoreListenerPause(c.ignoreListenerPause);
  // Without a clip of its own the source stays at position 0, so in the one-shot rows isPlaying
  // speaks for the one-shot alone.
  if (!c.oneShot) s.SetClip(ClipOfSeconds(1));
  s.gameObject().SetActive(true);  // plays on enable
  // Has to follow the activation, because a disabled source refuses a one-shot with a warning.
  if (c.oneShot) s.PlayOneShot(ClipOfSeconds(0.5f));

  // Steps build on each other: each one starts from the position and state the step before it
  // left.
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    Apply(step.action, s);
    Frames(step.frames);
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_FLOAT_EQ(s.time(), step.time);
    EXPECT_EQ(s.isPlaying(), step.playing);
  }
}

using A = Action;
// Each frame moves a clip 0.25 s times its pitch. Five frames of the looping one-second clip reach
// 1.25 and wrap to 0.25; at pitch 2 the second frame reaches the end, which stops the source and
// returns it to 0. Pausing the source makes isPlaying false, while a listener pause holds the
// position but leaves it true. A half-second one-shot lasts two frames, and frames spent paused
// don't count towards them.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioPlaybackTest,
    testing::Values(
        PlaybackCase{.name = "Advances", .steps = {{A::None, 0, 0, true}, {A::None, 3, 0.75f, true}}},
        PlaybackCase{.name = "StopsAtEnd", .steps = {{A::None, 4, 0, false}, {A::None, 2, 0, false}}},
        PlaybackCase{.name = "LoopWraps", .loop = true, .steps = {{A::None, 5, 0.25f, true}}},
        PlaybackCase{.name = "PitchScales", .pitch = 2, .steps = {{A::None, 1, 0.5f, true}, {A::None, 1, 0, false}}},
        PlaybackCase{.name = "GameTimeFrozen", .steps = {{A::FreezeGameTime, 2, 0.5f, true}}},
        PlaybackCase{.name = "PauseHolds",
                     .steps = {{A::None, 1, 0.25f, true}, {A::Pause, 2, 0.25f, false}, {A::UnPause, 1, 0.5f, true}}},
        PlaybackCase{.name = "ListenerPauseHolds",
                     .steps = {{A::None, 1, 0.25f, true},
                               {A::ListenerPause, 2, 0.25f, true},
                               {A::ListenerResume, 1, 0.5f, true}}},
        PlaybackCase{.name = "IgnoresListenerPause",
                     .ignoreListenerPause = true,
                     .steps = {{A::None, 1, 0.25f, true}, {A::ListenerPause, 2, 0.75f, true}}},
        PlaybackCase{.name = "StopResets", .steps = {{A::None, 2, 0.5f, true}, {A::Stop, 2, 0, false}}},
        PlaybackCase{.name = "PlayRestarts",
                     .steps = {{A::None, 3, 0.75f, true}, {A::Pause, 0, 0.75f, false}, {A::Play, 1, 0.25f, true}}},
        PlaybackCase{.name = "OneShotSoundsToItsEnd",
                     .oneShot = true,
                     .steps = {{A::None, 1, 0, true}, {A::None, 1, 0, false}}},
        PlaybackCase{.name = "OneShotFrozenByPause",
                     .oneShot = true,
                     .steps = {{A::Pause, 4, 0, false}, {A::UnPause, 1, 0, true}, {A::None, 1, 0, false}}},
        PlaybackCase{.name = "OneShotFrozenByListenerPause",
                     .oneShot = true,
                     .steps = {{A::ListenerPause, 4, 0, true}, {A::ListenerResume, 2, 0, false}}},
        PlaybackCase{.name = "OneShotCutByStop", .oneShot = true, .steps = {{A::Stop, 0, 0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PlayOnAwakeFollowsEnabling) {
  AudioSource& horn = AddSource("Horn");
  horn.SetClip(ClipOfSeconds(1));
  AudioSource& quiet = AddSource("Quiet");
  quiet.SetClip(ClipOfSeconds(1));
  // Set while the object is inactive, since the flag is looked at when the source is enabled.
  quiet.playOnAwake = false;
  horn.gameObject().SetActive(true);
  quiet.gameObject().SetActive(true);
  EXPECT_TRUE(horn.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());

  // Moves the horn off 0, so that the 0 expected at the end shows a restart and not a position
  // that never changed.
  Frames(1);
  horn.SetEnabled(false);  // disabling stops
  EXPECT_FALSE(horn.isPlaying());
  horn.SetEnabled(true);  // and enabling plays from the start again
  EXPECT_TRUE(horn.isPlaying());
  EXPECT_FLOAT_EQ(horn.time(), 0);
}

// The object is inactive at first, so Play and PlayOneShot are both refused, which makes the two
// warnings.
TEST_F(AudioSourceTest, DisabledSourceWarnsAndStaysSilent) {
  AudioSource& s = AddSource();
  s.SetClip(ClipOfSeconds(1));
  s.Play();
  s.PlayOneShot(ClipOfSeconds(1));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(world.log().Count("disabled audio source", LogLevel::Warning), 2);

  // The source is enabled now, so the next call gets as far as the null clip and isn't refused for
  // being disabled.
  s.gameObject().SetActive(true);
  s.PlayOneShot(nullptr);
  EXPECT_EQ(world.log().Count("null AudioClip", LogLevel::Warning), 1);
}

TEST_F(AudioSourceTest, InstantiatedCopyKeepsSettingsButPlaysOnItsOwnClock) {
  AudioSource& original = AddSource();
  original.SetClip(ClipOfSeconds(1));
  original.SetVolume(0.4f);
  original.gameObject().SetActive(true);
  // Two frames bring the original to 0.5. The copy must start at 0 all the same, so one more frame
  // puts them at 0.75 and 0.25.
  Frames(2);

  AudioSource& copy = *world.Instantiate(original.gameObject()).GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(copy.volume(), 0.4f);
  EXPECT_FLOAT_EQ(copy.time(), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(copy.time(), 0.25f);
  EXPECT_FLOAT_EQ(original.time(), 0.75f);
}

TEST_F(AudioSourceTest, BackendIsToldOfEveryChange) {
  // A new backend, put in before the source exists, so the counts below start from zero.
  world.audio().SetBackend(std::make_unique<NullAudioBackend>());
  AudioSource& s = AddSource();
  s.SetClip(ClipOfSeconds(1));
  s.gameObject().SetActive(true);  // created, then played on enable
  s.SetVolume(2);                  // clamped to 1: the default, so no change
  s.SetVolume(0.5f);
  s.SetVolume(0.5f);
  // Pitch 1.5 and the first volume of 0.5 are the two parameter changes expected; the clamped and
  // the repeated volume add none.
  s.SetPitch(1.5f);
  s.PlayOneShot(ClipOfSeconds(0.5f), 0.7f);
  s.Pause();
  // A repeated pause must not reach the backend, and the same holds for the listener's second
  // pause below.
  s.Pause();
  s.UnPause();
  world.audio().SetPaused(true);
  world.audio().SetPaused(true);
  world.Destroy(s.gameObject());
  // The counts are read after one more frame, by which time the source must be stopped, destroyed
  // and out of the system's count.
  Frames(1);

  const auto& calls = backend().calls();
  EXPECT_EQ(calls.sourcesCreated, 1);
  EXPECT_EQ(calls.plays, 1);
  EXPECT_EQ(calls.parameterChanges, 2);
  EXPECT_EQ(calls.oneShots, 1);
  EXPECT_EQ(calls.pauses, 1);
  EXPECT_EQ(calls.unpauses, 1);
  EXPECT_EQ(calls.stops, 1);  // on the way out
  EXPECT_EQ(calls.sourcesDestroyed, 1);
  EXPECT_TRUE(backend().listenerPaused());
  EXPECT_EQ(calls.listenerPauseChanges, 1);
  EXPECT_EQ(world.audio().sourceCount(), 0);
}

TEST_F(AudioSourceTest, NewBackendLearnsOfExistingSources) {
  AddSource("A").gameObject().SetActive(true);
  AddSource("B").gameObject().SetActive(true);
  world.audio().SetPaused(true);
  // Swapped in after the sources and the pause are in place, so whatever it knows was passed on at
  // the change and not when it happened.
  world.audio().SetBackend(std::make_unique<NullAudioBackend>());
  EXPECT_EQ(backend().calls().sourcesCreated, 2);
  EXPECT_TRUE(backend().listenerPaused());
}

TEST_F(AudioSourceTest, BackendHearsWhereSourcesAreWhenTheyMove) {
  AudioSource& s = AddSource();
  s.SetClip(ClipOfSeconds(1));
  s.transform().SetPosition({1, 2, 3});
  s.gameObject().SetActive(true);  // the position goes ahead of the first play
  EXPECT_EQ(backend().position(s.instanceId()), Vector3(1, 2, 3));
  // Taken as a base, so the checks below hold however many moves the setup made.
  const int moves = backend().calls().moves;

  Frames(2);  // standing still says nothing more
  EXPECT_EQ(backend().calls().moves, moves);
  s.transform().SetPosition({4, 5, 6});
  world.Frame(0);  // a frame that takes no time still moves sources
  EXPECT_EQ(backend().position(s.instanceId()), Vector3(4, 5, 6));
  EXPECT_EQ(backend().calls().moves, moves + 1);
}

TEST_F(AudioSourceTest, NewBackendLearnsPositionsAndListener) {
  AudioSource& s = AddSource();
  s.transform().SetPosition({1, 0, 0});
  s.gameObject().SetActive(true);
  // The first two vectors are the position and the forward direction. They are set before the new
  // backend arrives, which must then be told of them.
  world.audio().SetListenerPose({0, 2, 0}, {1, 0, 0}, {0, 1, 0});
  world.audio().SetBackend(std::make_unique<NullAudioBackend>());
  EXPECT_EQ(backend().position(s.instanceId()), Vector3(1, 0, 0));
  EXPECT_EQ(backend().listenerPose().position, Vector3(0, 2, 0));
  EXPECT_EQ(backend().listenerPose().forward, Vector3(1, 0, 0));
}

struct ClipCase {
  const char* name;
  // The length is per channel, so 22050 at 44100 a second is 0.5 s in mono and in stereo. Zero
  // channels, zero frequency or a negative length give 0 s.
  int lengthSamples, channels, frequency;
  float seconds;
};
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class AudioClipLengthTest : public testing::TestWithParam<ClipCase> {};

TEST_P(AudioClipLengthTest, LengthInSeconds) {
  const ClipCase& c = GetParam();
  auto clip = AudioClip::Create("c", c.lengthSamples, c.channels, c.frequency);
  EXPECT_FLOAT_EQ(clip->length(), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioClipLengthTest,
                         testing::Values(ClipCase{"Mono", 22050, 1, 44100, 0.5f},
                                         ClipCase{"StereoCountsFrames", 22050, 2, 44100, 0.5f},
                                         ClipCase{"NoFrequency", 100, 1, 0, 0},
                                         ClipCase{"NoChannels", 100, 0, 44100, 0},
                                         ClipCase{"NegativeLength", -5, 1, 44100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipTest, PartialTrailingFrameDoesNotCount) {
  // Five samples in two channels make two whole frames with one sample over. Two frames at a
  // frequency of 2 last one second.
  auto clip = AudioClip::FromSamples("c", std::vector<float>(5, 0.f), 2, 2);
  EXPECT_EQ(clip->lengthSamples(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 1);
}

}  // namespace
}  // namespace bw
