#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Window.h"
#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

struct Rgb {
  int r, g, b;
};

// A loaded PNG, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  Rgb At(int x, int y) const {
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

Picture Load(const std::string& path) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
  if (!data) return {};
  p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

// A part of the frame in fractions of its size, y from the top.
struct Region {
  float left, top, right, bottom;
};
constexpr Region kWhole{0, 0, 1, 1};
constexpr Region kTopQuarter{0, 0, 1, 0.25f};
constexpr Region kLowerHalf{0, 0.5f, 1, 1};
// Where the chase camera keeps the truck: the middle of the frame, down to the trailer.
constexpr Region kTruck{0.35f, 0.25f, 0.65f, 0.9f};

template <class Visit>
void ForEach(const Picture& p, Region r, Visit visit) {
  for (int y = static_cast<int>(r.top * p.height); y < static_cast<int>(r.bottom * p.height); ++y)
    for (int x = static_cast<int>(r.left * p.width); x < static_cast<int>(r.right * p.width); ++x) visit(x, y);
}

double Share(const Picture& p, Region r, const std::function<bool(Rgb)>& test) {
  long hits = 0, all = 0;
  ForEach(p, r, [&](int x, int y) {
    ++all;
    hits += test(p.At(x, y)) ? 1 : 0;
  });
  return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
}

bool SkyLike(Rgb c) { return c.b > c.r + 20 && c.b > c.g + 5 && c.r + c.g + c.b > 360; }
bool Grassy(Rgb c) { return c.g > c.r + 12 && c.g > c.b + 12; }
bool Paintwork(Rgb c) { return c.r > c.g + 50 && c.r > c.b + 50; }

// A windowed run of level 1 from a fresh store (the default graphics quality) under a script,
// keeping the frames it saved.
struct ShotRun {
  TempDir dir;
  ProcessResult result;
  std::vector<Picture> frames;
};

// Null (with the reason) when this machine cannot make an OpenGL context at all.
std::optional<std::string> NoContext() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  WindowOptions options;
  options.width = 64;
  options.height = 48;
  if (!Window::Open(options, error)) return error;
  return std::nullopt;
}

std::unique_ptr<ShotRun> RunWithShots(const std::string& script, const std::vector<std::string>& times,
                                      std::vector<std::string> args) {
  auto run = std::make_unique<ShotRun>();
  args.insert(args.end(), {"--scene", "2", "--script", run->dir.Write("s.txt", script), "--data-dir",
                           run->dir.File("data")});
  for (size_t i = 0; i < times.size(); ++i)
    args.insert(args.end(), {"--screenshot", times[i] + ":" + run->dir.File(std::to_string(i) + ".png")});
  run->result = RunBogwood(args);
  for (size_t i = 0; i < times.size(); ++i) run->frames.push_back(Load(run->dir.File(std::to_string(i) + ".png")));
  return run;
}

// Skips when there is no context; otherwise the run must have saved every frame.
#define EXPECT_RUN_SAVED_FRAMES(no_context, run)                                          \
  do {                                                                                    \
    if (no_context) GTEST_SKIP() << "no OpenGL context can be made here: " << *no_context; \
    ASSERT_EQ((run)->result.exitCode, 0) << (run)->result.err;                            \
    for (const Picture& f : (run)->frames) ASSERT_FALSE(f.rgba.empty()) << (run)->result.err; \
  } while (0)

// A picture that cannot be saved fails the run with one error line, and leaves no file behind that
// looks like a saved one.
TEST(ScreenshotFailure, ARunWhoseScreenshotCannotBeSavedExitsWithStatusOne) {
  if (const auto noContext = NoContext()) GTEST_SKIP() << "no OpenGL context can be made here: " << *noContext;
  TempDir dir;
  std::filesystem::create_symlink("/dev/full", dir.File("full.png"));
  struct Case {
    const char* name;
    std::string path;
  } cases[] = {
      {"disk full", dir.File("full.png")},
      {"folder that does not exist", dir.File("missing/shot.png")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult r = RunBogwood(
        {"--scene", "0", "--seconds", "0.3", "--data-dir", dir.File("data"), "--screenshot", "0.1:" + c.path});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const size_t line = r.err.find("[error] screenshot failed: cannot write " + c.path);
    EXPECT_NE(line, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[error]", line + 1), std::string::npos) << "one error line:\n" << r.err;
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::is_regular_file(c.path, ec));
  }
}

// The gas held from 0.5 s with the knob at D: frames at 1 s and at 6 s, taken once for the suite.
class Level1Screenshots : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    noContext_ = NoContext();
    if (!noContext_)
      run_ = RunWithShots("0.2 slider GearSlider 3\n0.5 hold Gas 10\n", {"1", "6"}, {"--seconds", "6.1"});
  }
  static void TearDownTestSuite() { run_.reset(); }

  void SetUp() override { EXPECT_RUN_SAVED_FRAMES(noContext_, run_); }

  static inline std::optional<std::string> noContext_;
  static inline std::unique_ptr<ShotRun> run_;
};

TEST_F(Level1Screenshots, EachFrameIsAPictureOfSkyOverGreenGround) {
  // Shaders that fail to build and the like log errors; the frames would still be saved.
  EXPECT_EQ(run_->result.err.find("[error]"), std::string::npos) << run_->result.err;
  for (const Picture* p : {&run_->frames[0], &run_->frames[1]}) {
    SCOPED_TRACE(p == &run_->frames[0] ? "at 1 s" : "at 6 s");
    EXPECT_EQ(p->width, 1280);
    EXPECT_EQ(p->height, 720);
    std::unordered_map<int, long> counts;
    ForEach(*p, kWhole, [&](int x, int y) {
      const Rgb c = p->At(x, y);
      ++counts[(c.r << 16) | (c.g << 8) | c.b];
    });
    long most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 2000u) << "a flat clear, not a drawn scene";
    // The sky may take a good part of the frame, never all of it.
    EXPECT_LT(static_cast<double>(most) / (p->width * p->height), 0.8);
    EXPECT_GT(Share(*p, kTopQuarter, SkyLike), 0.4);
    EXPECT_LT(Share(*p, kLowerHalf, SkyLike), 0.5) << "no ground under the sky";
    EXPECT_GT(Share(*p, kLowerHalf, Grassy), 0.005);
  }
}

TEST_F(Level1Screenshots, TheTruckStaysInViewAndItsPartOfTheFrameChangesAsItDrives) {
  EXPECT_GT(Share(run_->frames[0], kTruck, Paintwork), 0.02);
  EXPECT_GT(Share(run_->frames[1], kTruck, Paintwork), 0.02);
  double difference = 0;
  long n = 0;
  ForEach(run_->frames[0], kTruck, [&](int x, int y) {
    const Rgb a = run_->frames[0].At(x, y), b = run_->frames[1].At(x, y);
    difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    n += 3;
  });
  EXPECT_GT(difference / static_cast<double>(n), 4.0);
}

// Pixel rectangles of the driving screen at 1280 x 720, y from the top.
struct Box {
  int left, top, right, bottom;
  Region region(const Picture& p) const {
    return {static_cast<float>(left) / p.width, static_cast<float>(top) / p.height,
            static_cast<float>(right) / p.width, static_cast<float>(bottom) / p.height};
  }
};
constexpr Box kDangerLabel{200, 40, 380, 195};
constexpr Box kHeatRate{140, 195, 235, 228};
constexpr Box kFanIcon{225, 143, 280, 195};
constexpr Box kHeatBar{125, 244, 380, 256};
constexpr Box kGearColumn{1150, 330, 1270, 680};
constexpr Box kKnobAtP{1170, 335, 1250, 365};
constexpr Box kKnobAtN{1170, 535, 1250, 565};

bool Red(Rgb c) { return c.r > 170 && c.g < 90 && c.b < 90; }
bool Green(Rgb c) { return c.g > 170 && c.r < 110 && c.b < 110; }
bool Orange(Rgb c) { return c.r > 200 && c.g > 80 && c.g < 150 && c.b < 70; }
bool HintHand(Rgb c) { return c.r > 230 && c.g > 190 && c.g < 235 && c.b > 125 && c.b < 180; }
bool Knob(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 185 && c.b < 220; }
bool LightGrey(Rgb c) { return std::min({c.r, c.g, c.b}) > 140 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30; }

// Heavy mode at N with the gas held until the warning shows, then the knob to P: a frame at the
// warning and one at P. Big frame steps keep two minutes of game time quick to draw.
class OverheatScreenshots : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    noContext_ = NoContext();
    if (!noContext_)
      run_ = RunWithShots(
          "2.0 slider TorqShift 1\n2.2 slider GearSlider 2\n2.5 hold Gas 300\n117 slider GearSlider 0\n",
          {"116.6", "119"}, {"--fixed-dt", "0.2", "--seconds", "119.5"});
  }
  static void TearDownTestSuite() { run_.reset(); }

  void SetUp() override { EXPECT_RUN_SAVED_FRAMES(noContext_, run_); }
  const Picture& atWarning() const { return run_->frames[0]; }
  const Picture& atPark() const { return run_->frames[1]; }
  static double ShareIn(const Picture& p, Box b, bool (*test)(Rgb)) { return Share(p, b.region(p), test); }

  static inline std::optional<std::string> noContext_;
  static inline std::unique_ptr<ShotRun> run_;
};

TEST_F(OverheatScreenshots, AtTheWarningTheDangerLabelHintKnobAndHotBarShowAndTheFanDoesNot) {
  const Picture& p = atWarning();
  EXPECT_GT(ShareIn(p, kDangerLabel, Red), 0.03);
  EXPECT_GT(ShareIn(p, kHeatRate, Red), 0.04) << "the heavy-mode rate reads red";
  EXPECT_GT(ShareIn(p, kHeatBar, Orange), 0.85) << "the bar stands past 450 of 500";
  EXPECT_GT(ShareIn(p, kGearColumn, HintHand), 0.008) << "the hint slides along the knob";
  EXPECT_GT(ShareIn(p, kKnobAtN, Knob), 0.5);
  EXPECT_LT(ShareIn(p, kKnobAtP, Knob), 0.1);
}

TEST_F(OverheatScreenshots, AtPTheFanShowsTheRateReadsGreenAndTheWarningAndHintAreGone) {
  const Picture& p = atPark();
  EXPECT_LT(ShareIn(p, kDangerLabel, Red), 0.003);
  EXPECT_GT(ShareIn(p, kHeatRate, Green), 0.04) << "\"- 5\" in green";
  EXPECT_EQ(ShareIn(p, kGearColumn, HintHand), 0.0);
  EXPECT_GT(ShareIn(p, kKnobAtP, Knob), 0.5);
  // The fan icon, half-transparent white, lightens what is behind it; at the warning it is hidden.
  EXPECT_GT(ShareIn(p, kFanIcon, LightGrey), ShareIn(atWarning(), kFanIcon, LightGrey) + 0.1);
  EXPECT_LT(ShareIn(p, kHeatBar, Orange), ShareIn(atWarning(), kHeatBar, Orange)) << "cooling at P";
}

}  // namespace
}  // namespace bw::test
