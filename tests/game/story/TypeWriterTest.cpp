/*
 * Sends lines of text to a typeWriter in a small test world and checks, frame by frame, a short
 * delay, typing at one code point a frame, a hold and a fade-out. InfoLine builds the objects, Say
 * starts a line through a message, and Run steps the world and returns one Shown per frame. The
 * tests then search that recording for the frames where text or alpha changes. Lengths are counted
 * in code points, since the lines mix alphabets and an emoji and byte counts would not match
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/TextUtf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/story/typeText.h"
#include "game/story/typeWriter.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

constexpr double kFrame = test::TestWorld::kFrame;  // 60 frames a second
// Frame counts are seconds times 60: 6 frames are 0.1 s and 300 are 5 s. They are written out by
// hand, so a change to the writer's constants has to be repeated here.
constexpr int kDelayFrames = 6;                     // typeWriter::kStartDelay
constexpr int kHoldFrames = 300;                    // typeWriter::kHoldSeconds
constexpr int kFadeFrames = 60;                     // a second

// The first `count` code points of a UTF-8 line.
std::string Prefix(const std::string& line, int count) {
  // `end` advances by the byte length of the code point it stands on, so the cut never splits a
  // character: one code point of "Понял." is two bytes. A count past the end gives the whole line.
  size_t end = 0;
  for (int i = 0; i < count && end < line.size(); ++i) end += TextUtf8::Length(line, end);
  return line.substr(0, end);
}
int CodePoints(const std::string& line) { return static_cast<int>(TextUtf8::CodePoints(line).size()); }

struct Shown {
  std::string text;
  float portrait, panel;
};

// "InfoText" as a level has it: the panel and the label on the object, the portrait on a child.
// The pictures start opaque, as a scene may leave them.
struct InfoLine {
  // Members initialise in declaration order: the world must come first, then the object, then the
  // components and the child that are made from it.
  test::TestWorld tw;
  GameObject& info = tw->CreateGameObject("InfoText");
  Image& panel = info.AddComponent<Image>();
  Text& label = info.AddComponent<Text>();
  typeWriter& writer = info.AddComponent<typeWriter>();
  RawImage& portrait = tw->CreateGameObject("Avatar", &info.transform()).AddComponent<RawImage>();

  // The references are set before the first step, so the writer already has them when it first
  // runs.
  InfoLine() {
    writer.parentm = panel;
    writer.avatar = portrait;
    writer.Name = "Remza: ";
    tw.Step();
  }
  // "Writeit" puts Name in front of the line; "Writeits" types the line alone.
  void Say(const std::string& line, const char* message = "Writeit") { info.SendMessage(message, line); }
  Shown Now() const { return {label.text, portrait.color.a, panel.color.a}; }
  // Entry i is the state after i + 1 steps; the state before the first step is not recorded.
  std::vector<Shown> Run(int frames) {
    std::vector<Shown> seen;
    for (int i = 0; i < frames; ++i) {
      tw.Step();
      seen.push_back(Now());
    }
    return seen;
  }
  // Returns the number of frames stepped, at least 1 because the condition is tested only after a
  // step, or -1 when the limit runs out.
  template <class Done>
  int RunUntil(Done done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      tw.Step();
      if (done()) return i;
    }
    return -1;
  }
};

TEST(TypeWriter, TypesAWholeCodePointAFrameAfterTheDelayHoldsFiveSecondsThenFadesOutInOne) {
  struct Case {
    const char* name;
    const char* message;
    std::string line;
    std::string typed;  // what ends up on screen
  } cases[] = {
      {"English", "Writeit", "Mind the heat.", "Remza: Mind the heat."},
      {"Turkish", "Writeit", "Şu pınarda dur, motor soğusun.", "Remza: Şu pınarda dur, motor soğusun."},
      {"Russian", "Writeit", "Стой в роднике, пусть мотор остынет.", "Remza: Стой в роднике, пусть мотор остынет."},
      {"Chinese", "Writeit", "在泉水里停一下，让发动机凉下来。", "Remza: 在泉水里停一下，让发动机凉下来。"},
      {"no speaker (Writeits)", "Writeits", "Каспер 🚛 ready.", "Каспер 🚛 ready."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InfoLine screen;
    EXPECT_EQ(screen.portrait.color.a, 0.f) << "the portrait starts transparent";
    EXPECT_EQ(screen.panel.color.a, 0.f);
    screen.Say(c.line, c.message);
    const int length = CodePoints(c.typed);
    // For "Remza: Mind the heat." that is 6 + 21 + 300 + 60 + 20 = 407 frames; the last 20 are
    // spare for the slack the checks below allow.
    const std::vector<Shown> seen = screen.Run(kDelayFrames + length + kHoldFrames + kFadeFrames + 20);

    const auto first = std::find_if(seen.begin(), seen.end(), [](const Shown& s) { return !s.text.empty(); });
    ASSERT_NE(first, seen.end());
    const int start = static_cast<int>(first - seen.begin());  // frames 0..start-1 showed nothing
    // seen[start] was taken after start + 1 steps, so the earliest start allowed is 5: 6 / 60 =
    // 0.1 s.
    EXPECT_GE((start + 1) * kFrame, typeWriter::kStartDelay - 1e-6) << "typed before the delay was over";
    EXPECT_LE(start, kDelayFrames + 2);
    for (int k = 0; k < length; ++k)
      ASSERT_EQ(seen[start + k].text, Prefix(c.typed, k + 1)) << "frame " << k << " of typing";

    const int last = start + length - 1;
    // `last` is the first frame with the whole line and `cleared` the first without it, so their
    // difference is the hold in frames.
    int cleared = last + 1;
    while (cleared < static_cast<int>(seen.size()) && seen[cleared].text == c.typed) ++cleared;
    EXPECT_GE((cleared - last) * kFrame, typeWriter::kHoldSeconds) << "held too briefly";
    EXPECT_LE(cleared - last, kHoldFrames + 3) << "held too long";
    EXPECT_FLOAT_EQ(seen[cleared - 1].portrait, 1.f) << "fully in while held";

    int gone = cleared;
    while (gone < static_cast<int>(seen.size()) && seen[gone].portrait > 0.f) ++gone;
    // The fade already begins on the frame that clears the text, hence the + 1.
    EXPECT_NEAR(gone - cleared + 1, kFadeFrames, 2) << "the fade-out lasts a second";
    for (int i = cleared; i < static_cast<int>(seen.size()); ++i) {
      ASSERT_EQ(seen[i].text, "") << "frame " << i - cleared << " of the fade-out";
      ASSERT_LE(seen[i].portrait, seen[i - 1].portrait);
    }
    for (const Shown& s : seen) {
      // On every recorded frame, fading or not, the panel has a third of the portrait's alpha.
      ASSERT_LE(s.panel, 1.f / 3.f + 1e-6f);
      ASSERT_NEAR(s.panel, s.portrait / 3.f, 1e-6f);
    }
  }
}

TEST(TypeWriter, StandsStillWhileTheTimeScaleIsZero) {
  const std::string line = "Hold it there.";
  // The line has 7 + 14 = 21 code points, so the cases stop time after 3, 12, 127 and 352 frames,
  // each inside its own phase.
  const int length = CodePoints("Remza: " + line);
  struct Case {
    const char* name;
    int framesBefore;  // after the line was sent
  } cases[] = {
      {"waiting to type", 3},
      {"typing", kDelayFrames + 6},
      {"holding", kDelayFrames + length + 100},
      {"fading out", kDelayFrames + length + kHoldFrames + 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InfoLine screen;
    screen.Say(line);
    screen.Run(c.framesBefore);
    const Shown before = screen.Now();
    const float counter = screen.writer.counter;
    const bool show = screen.writer.Show;
    screen.tw->time().SetTimeScale(0.f);
    // 600 frames would be ten seconds, longer than the hold and the fade together, so a timer that
    // ignored the time scale would show.
    for (const Shown& s : screen.Run(600)) {
      ASSERT_EQ(s.text, before.text);
      ASSERT_EQ(s.portrait, before.portrait);
      ASSERT_EQ(s.panel, before.panel);
    }
    EXPECT_EQ(screen.writer.counter, counter);
    EXPECT_EQ(screen.writer.Show, show);
    screen.tw->time().SetTimeScale(1.f);
    // True from the start for the holding and fading cases, as a fading line has no text left to
    // match. The other two must first show the whole line, so a portrait that is still transparent
    // does not end the wait.
    bool typed = c.framesBefore > kDelayFrames + length;
    EXPECT_GT(screen.RunUntil([&] {
      typed = typed || screen.Now().text == "Remza: " + line;
      return typed && screen.portrait.color.a == 0.f;
    }),
              0)
        << "once time runs again it types the rest and fades out";
  }
}

TEST(TypeWriter, ANewLineCutsTheOneTypingWhoseTextStaysUntilTheNewFirstCharacter) {
  InfoLine screen;
  const std::string first = "The bank is soft here, keep well left.", second = "Понял.";
  screen.Say(first);
  // Stops at "Remza: The b", in the middle of typing.
  screen.RunUntil([&] { return CodePoints(screen.label.text) == 12; });
  const std::string partial = screen.label.text;
  screen.writer.Name = "Tolven: ";
  screen.Say(second);
  // "Tolven: Понял." has 14 code points, so 20 frames after the delay are enough to finish it.
  const std::vector<Shown> seen = screen.Run(kDelayFrames + 20);
  const auto changed = std::find_if(seen.begin(), seen.end(), [&](const Shown& s) { return s.text != partial; });
  ASSERT_NE(changed, seen.end());
  EXPECT_EQ(changed->text, "T") << "the new line starts from its own first character";
  EXPECT_GE(changed - seen.begin(), kDelayFrames - 1) << "after the delay";
  EXPECT_EQ(seen.back().text, "Tolven: Понял.");
  for (size_t i = 1; i < seen.size(); ++i) ASSERT_GE(seen[i].portrait, seen[i - 1].portrait) << "no fade between lines";
  // The interrupted line leaves no second typing component behind.
  EXPECT_EQ(screen.info.GetComponents<typeText>().size(), 1u);
}

TEST(TypeWriter, OfTwoLinesSentWithinTheDelayOnlyTheSecondIsTyped) {
  InfoLine screen;
  screen.Say("Forget that.");
  screen.Run(2);
  screen.Say("Mud ahead.");
  std::string longest;
  for (const Shown& s : screen.Run(kDelayFrames + 30)) {
    // Both lines share "Remza: ", so the first would be caught at its eighth character, "F"
    // instead of "M". An empty text matches the empty prefix.
    ASSERT_EQ(s.text, Prefix("Remza: Mud ahead.", CodePoints(s.text))) << "only the second line types";
    longest = s.text.size() > longest.size() ? s.text : longest;
  }
  EXPECT_EQ(longest, "Remza: Mud ahead.");
  EXPECT_EQ(screen.info.GetComponents<typeText>().size(), 1u);
}

TEST(TypeWriter, ALineStartedWhileFadingOutFadesBackInFromWhereThePortraitWas) {
  InfoLine screen;
  screen.Say("Radio check.");
  ASSERT_GT(screen.RunUntil([&] { return !screen.writer.Show && screen.portrait.color.a <= 0.5f; }), 0);
  const float from = screen.portrait.color.a;
  screen.Say("Yard here, go ahead.");
  const std::vector<Shown> seen = screen.Run(kDelayFrames + 90);
  const auto lowest = std::min_element(seen.begin(), seen.end(),
                                       [](const Shown& a, const Shown& b) { return a.portrait < b.portrait; });
  // A one-second fade loses kFrame of alpha a frame, so the bound allows nine frames, 0.15 in all.
  EXPECT_GT(lowest->portrait, from - (kDelayFrames + 3) * kFrame) << "it fades on only through the delay";
  for (auto s = lowest + 1; s != seen.end(); ++s) ASSERT_GE(s->portrait, (s - 1)->portrait);
  EXPECT_FLOAT_EQ(seen.back().portrait, 1.f);
  EXPECT_EQ(seen.back().text, "Remza: Yard here, go ahead.");
}

}  // namespace
}  // namespace bw::game
