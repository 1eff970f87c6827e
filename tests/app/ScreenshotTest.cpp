#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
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

// Level 1 from a fresh store (the default graphics quality) with the gas held from 0.5 s:
// frames at 1 s and at 6 s, taken once for the suite.
class Level1Screenshots : public testing::Test {
 protected:
  struct Run {
    TempDir dir;
    ProcessResult result;
    Picture early, late;
  };

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    WindowOptions options;
    options.width = 64;
    options.height = 48;
    if (!Window::Open(options, error)) {
      noContext_ = error;
      return;
    }
    run_ = std::make_unique<Run>();
    TempDir& dir = run_->dir;
    const std::string script = dir.Write("gas.txt", "0.5 hold Gas 10\n");
    run_->result = RunBogwood({"--scene", "2", "--script", script, "--screenshot", "1:" + dir.File("a.png"),
                               "--screenshot", "6:" + dir.File("b.png"), "--data-dir", dir.File("data"),
                               "--seconds", "6.1"});
    run_->early = Load(dir.File("a.png"));
    run_->late = Load(dir.File("b.png"));
  }
  static void TearDownTestSuite() { run_.reset(); }

  void SetUp() override {
    if (noContext_) GTEST_SKIP() << "no OpenGL context can be made here: " << *noContext_;
    ASSERT_EQ(run_->result.exitCode, 0) << run_->result.err;
    ASSERT_FALSE(run_->early.rgba.empty()) << run_->result.err;
    ASSERT_FALSE(run_->late.rgba.empty()) << run_->result.err;
  }

  static inline std::optional<std::string> noContext_;
  static inline std::unique_ptr<Run> run_;
};

TEST_F(Level1Screenshots, EachFrameIsAPictureOfSkyOverGreenGround) {
  // Shaders that fail to build and the like log errors; the frames would still be saved.
  EXPECT_EQ(run_->result.err.find("[error]"), std::string::npos) << run_->result.err;
  for (const Picture* p : {&run_->early, &run_->late}) {
    SCOPED_TRACE(p == &run_->early ? "at 1 s" : "at 6 s");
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
  EXPECT_GT(Share(run_->early, kTruck, Paintwork), 0.02);
  EXPECT_GT(Share(run_->late, kTruck, Paintwork), 0.02);
  double difference = 0;
  long n = 0;
  ForEach(run_->early, kTruck, [&](int x, int y) {
    const Rgb a = run_->early.At(x, y), b = run_->late.At(x, y);
    difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    n += 3;
  });
  EXPECT_GT(difference / static_cast<double>(n), 4.0);
}

}  // namespace
}  // namespace bw::test
