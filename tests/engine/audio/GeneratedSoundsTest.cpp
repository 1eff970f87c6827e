// The generated sounds live in content/, which has no test suite of its own; they are tested
// here beside the audio code that plays them.
#include "content/sounds/GeneratedSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bw::content {
namespace {

// One row of expectations, run through each of the parameterised tests. The make field is a plain
// function pointer, so a captureless lambda fits too, which is how the crash variant with
// arguments gets in.
struct SoundCase {
  const char* name;
  std::shared_ptr<AudioClip> (*make)();
  float seconds;
  bool loop;
};
// GoogleTest finds this by argument-dependent lookup and prints the sound's name in place of the
// struct's raw bytes.
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

// Squares are summed in double so that small ones are not lost in a long clip. {0.5, -0.5} gives
// sqrt(0.5 / 2) = 0.5. An empty clip would divide zero by zero, so the caller rules that out
// first.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return static_cast<float>(std::sqrt(sum / s.size()));
}

// The largest step between neighbouring samples inside the clip.
float LargestStep(const std::vector<float>& s) {
  float largest = 0;
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  return largest;
}

class GeneratedSoundTest : public testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSoundTest, MonoAudibleAndWithinFullScale) {
  const SoundCase& c = GetParam();
  auto clip = c.make();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), kGeneratedSoundRate);
  // A length in whole samples can miss the nominal seconds by a fraction of a sample, hence the
  // tolerance of one.
  EXPECT_NEAR(clip->length(), c.seconds, 1.f / kGeneratedSoundRate);

  const std::vector<float>& s = clip->samples();
  ASSERT_FALSE(s.empty());
  EXPECT_GT(Rms(s), 0.02f);
  // ASSERT stops at the first bad sample, where EXPECT would report every one of them.
  for (float v : s) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.f) << v;
}

TEST_P(GeneratedSoundTest, EndsWithoutAClick) {
  const SoundCase& c = GetParam();
  // Copied, since the clip made here may be gone by the end of the statement.
  const std::vector<float> s = c.make()->samples();
  ASSERT_GT(s.size(), 2u);
  if (c.loop) {
    // Played round, the step from the last sample back to the first is an ordinary one.
    EXPECT_LE(std::fabs(s.front() - s.back()), LargestStep(s));
  } else {
    // The start may jump by up to 0.05, which leaves room for a sharp attack, but the end has to
    // have faded almost to zero.
    EXPECT_LT(std::fabs(s.front()), 0.05f);
    EXPECT_LT(std::fabs(s.back()), 0.001f);
  }
}

TEST_P(GeneratedSoundTest, SameSamplesEveryTime) {
  const SoundCase& c = GetParam();
  // Two separate clips are compared exactly, so any random numbers in a sound must restart from
  // the same seed on each call.
  EXPECT_EQ(c.make()->samples(), c.make()->samples());
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedSoundTest,
                         testing::Values(SoundCase{"EngineHum", &EngineHumLoop, 1.0f, true},
                                         SoundCase{"Click", &Click, 0.03f, false},
                                         SoundCase{"Crash", &Crash, 0.6f, false},
                                         SoundCase{"WinchMotor", &WinchMotorLoop, 1.0f, true},
                                         SoundCase{"ReversingBeep", &ReversingBeepLoop, 1.0f, true},
                                         SoundCase{"MudSquelch", &MudSquelchLoop, 2.0f, true},
                                         SoundCase{"Wind", &WindLoop, 4.0f, true},
                                         SoundCase{"WoodKnock", &WoodKnock, 0.25f, false},
                                         SoundCase{"StoneKnock", &StoneKnock, 0.2f, false},
                                         SoundCase{"GearShift", &GearShift, 0.22f, false},
                                         SoundCase{"AxleSnap", &AxleSnap, 1.6f, false},
                                         SoundCase{"CrashVariant", [] { return Crash(3, 1.4); }, 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedSoundsTest, EachSoundIsItsOwn) {
  const std::vector<std::shared_ptr<AudioClip>> all = {EngineHumLoop(),  Click(),          Crash(),
                                                       WinchMotorLoop(), ReversingBeepLoop(), MudSquelchLoop(),
                                                       WoodKnock(),      StoneKnock(),        GearShift(),
                                                       AxleSnap(),       WindLoop()};
  // Eleven sounds make 55 pairs; starting j at i + 1 skips comparing a sound with itself.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(all[i]->name(), all[j]->name());
      EXPECT_NE(all[i]->samples(), all[j]->samples());
    }
}

TEST(GeneratedSoundsTest, CrashVariantsDiffer) {
  // A list of crash clips only helps if no two of them are the same sound.
  const std::vector<std::shared_ptr<AudioClip>> crashes = {Crash(), Crash(1, 1.0), Crash(2, 1.0), Crash(0, 0.8)};
  // Only samples are compared here, not names. On failure the two indices print side by side, so
  // 13 means clips 1 and 3.
  for (size_t i = 0; i < crashes.size(); ++i)
    for (size_t j = i + 1; j < crashes.size(); ++j) EXPECT_NE(crashes[i]->samples(), crashes[j]->samples()) << i << j;
}

}  // namespace
}  // namespace bw::content
