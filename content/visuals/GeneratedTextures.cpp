#include "content/visuals/GeneratedTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/visuals/PaintedTexture.h"
#include "content/visuals/ValueNoise.h"
#include "engine/core/Math.h"

namespace bw::content {

namespace {

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

float SmoothStep(float lo, float hi, float v) {
  const float t = std::clamp((v - lo) / (hi - lo), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// A different 0..1 value for every pixel: grain, gravel, blades of grass.
float Grain(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343U ^ static_cast<std::uint32_t>(y) * 0xd8163841U ^
                    seed * 0xcb1ab31fU;
  h ^= h >> 13;
  h *= 0x5bd1e995U;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFU) / 65535.f;
}

// Noise seeds move with a look's seed; seed 0 keeps each texture's own numbers.
std::uint32_t Moved(std::uint32_t base, std::uint32_t seed) { return base + seed * 1009U; }

// The grass at a point of a 16-cell lattice, shared by the meadow and the road's verges.
class GrassPainter {
 public:
  explicit GrassPainter(const GrassLook& look)
      : look_(look),
        patches_(Moved(11, look.seed), 16),
        dryness_(Moved(12, look.seed), 8),
        drifts_(Moved(14, look.seed), 8) {}

  Color At(float x, float y, float grain) const {
    Color c = Mix(look_.dark, look_.light, patches_.Fractal(x, y, 4));
    c = Mix(c, look_.dry, SmoothStep(0.6f, 0.78f, dryness_.Fractal(x * 0.5f, y * 0.5f, 2)) * look_.dryness);
    c = Scaled(c, 0.82f + 0.36f * grain);
    if (look_.snow <= 0.f) return c;
    // Fractal noise mostly lies in 0.3..0.7: the threshold walks that span as the share grows.
    const float threshold = 0.68f - 0.44f * std::clamp(look_.snow, 0.f, 1.f);
    // Small drifts with soft edges: bigger ones would show the texture's repeat.
    const float drift = SmoothStep(threshold, threshold + 0.1f, drifts_.Fractal(x * 0.5f, y * 0.5f, 3));
    return Mix(c, Scaled(look_.snowColor, 0.93f + 0.07f * grain), drift);
  }

 private:
  GrassLook look_;
  ValueNoise patches_, dryness_, drifts_;
};

}  // namespace

std::shared_ptr<Texture> GrassTexture(const GrassLook& look) {
  constexpr int kSize = 128;
  const GrassPainter grass(look);
  return Painted("Grass", kSize, kSize, [&](int x, int y) {
    const float u = static_cast<float>(x) / kSize * 16.f, v = static_cast<float>(y) / kSize * 16.f;
    return grass.At(u, v, Grain(x, y, Moved(13, look.seed)));
  });
}

std::shared_ptr<Texture> RoadTexture(const RoadLook& look) {
  // Across the band's 27 m and along one 16 m repeat: texels of about 10 cm both ways.
  constexpr int kAcross = 256, kAlong = 128;
  const GrassPainter grass(look.grass);
  const ValueNoise dirt(Moved(21, look.seed), 16), edge(Moved(22, look.seed), 16);
  return Painted("Road", kAcross, kAlong, [&](int x, int y) {
    const float u = (static_cast<float>(x) + 0.5f) / kAcross;
    const float across = std::fabs(u - 0.5f) * 2.f;  // 0 on the crown, 1 at the verge
    const float fx = u * 16.f, fy = static_cast<float>(y) / kAlong * 16.f;
    const float grain = Grain(x, y, Moved(23, look.seed));
    Color c = Mix(look.dirtDark, look.dirtLight, dirt.Fractal(fx * 1.5f, fy, 4));
    if (grain > 0.97f) c = Mix(c, look.gravel, 0.35f);
    // Two worn ruts a truck's track apart, darker and wetter.
    const float rutness = 1.f - SmoothStep(0.015f, 0.04f, std::fabs(across - 0.085f));
    c = Mix(c, look.rut, rutness * (0.15f + 0.4f * dirt.Fractal(fx * 4.f, fy * 2.f, 2)));
    c = Scaled(c, 0.9f + 0.2f * grain);
    // Grass grows back in from the verges, and a little along the crown between the ruts.
    const float ragged = across + 0.3f * (edge.Fractal(fx * 2.f, fy * 2.f, 3) - 0.5f);
    const float grassy = std::max(SmoothStep(0.5f, 0.8f, ragged), 0.35f * (1.f - SmoothStep(0.0f, 0.05f, across)));
    return grassy > 0.f ? Mix(c, grass.At(fx, fy, grain), grassy) : c;
  });
}

std::shared_ptr<Texture> MudTexture(const MudLook& look) {
  constexpr int kSize = 128;
  const ValueNoise body(Moved(31, look.seed), 8), churn(Moved(32, look.seed), 16), puddles(Moved(33, look.seed), 4);
  return Painted("Mud", kSize, kSize, [&](int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    // Churned ridges over a slow body, dark standing water in the hollows.
    const float ridges = std::fabs(churn.Fractal(u * 16.f, v * 16.f, 2) - 0.5f) * 2.f;
    Color c = Mix(look.dark, look.light, 0.6f * body.Fractal(u * 8.f, v * 8.f, 4) + 0.4f * ridges);
    c = Mix(c, look.wet, 0.8f * SmoothStep(0.5f, 0.8f, puddles.Fractal(u * 4.f, v * 4.f, 3)));
    return Scaled(c, 0.94f + 0.12f * Grain(x, y, Moved(34, look.seed)));
  });
}

std::shared_ptr<Texture> BarkTexture(const BarkLook& look) {
  constexpr int kWidth = 64, kHeight = 128;
  // Plates three times taller than wide; the lattice repeats twice around, once up.
  const ValueNoise streaks(Moved(41, look.seed), 4), dashes(Moved(42, look.seed), 16);
  return Painted("Bark", kWidth, kHeight, [&](int x, int y) {
    const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
    const float n = streaks.Fractal(u * 8.f, v * 4.f, 3);
    Color c = Mix(look.dark, look.light, n);
    if (n < look.cracks) c = Scaled(c, 0.6f);  // the cracks between plates
    if (look.marks > 0.f) {
      // Dashes much wider than tall: the lattice is stretched around the trunk.
      const float d = dashes.Fractal(u * 4.f, v * 32.f, 2);
      c = Mix(c, look.dark, SmoothStep(1.f - 0.35f * look.marks, 1.02f - 0.35f * look.marks, d));
    }
    return Scaled(c, 0.9f + 0.2f * Grain(x, y, Moved(43, look.seed)));
  });
}

// Two colours in fractal clumps with a pixel grain: pine needles, mud caked on a tyre.
namespace {
std::shared_ptr<Texture> ClumpTexture(const char* name, std::uint32_t seed, Color dark, Color light, float grainBase,
                                      float grainSpan) {
  constexpr int kSize = 64;
  const ValueNoise clumps(seed, 8);
  return Painted(name, kSize, kSize, [&](int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    return Scaled(Mix(dark, light, clumps.Fractal(u * 8.f, v * 8.f, 3)),
                  grainBase + grainSpan * Grain(x, y, seed + 2));
  });
}
}  // namespace

std::shared_ptr<Texture> NeedlesTexture(const ClumpLook& look) {
  return ClumpTexture("Needles", Moved(51, look.seed), look.dark, look.light, 0.75f, 0.5f);
}

std::shared_ptr<Texture> StoneTexture(const StoneLook& look) {
  constexpr int kSize = 64;
  const ValueNoise body(Moved(61, look.seed), 4), lichen(Moved(62, look.seed), 8), cover(Moved(64, look.seed), 4);
  const Color snow{0.9f, 0.92f, 0.95f};
  return Painted("Stone", kSize, kSize, [&](int x, int y) {
    const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
    Color c = Mix(look.dark, look.light, body.Fractal(u * 4.f, v * 4.f, 4));
    c = Mix(c, look.moss, SmoothStep(0.62f, 0.72f, lichen.Fractal(u * 8.f, v * 8.f, 2)) * look.mossAmount);
    const float grain = Grain(x, y, Moved(63, look.seed));
    c = Scaled(c, 0.85f + 0.3f * grain);
    if (look.snow <= 0.f) return c;
    const float threshold = 0.72f - 0.44f * std::clamp(look.snow, 0.f, 1.f);
    return Mix(c, Scaled(snow, 0.95f + 0.05f * grain),
               SmoothStep(threshold, threshold + 0.05f, cover.Fractal(u * 4.f, v * 4.f, 3)));
  });
}

std::shared_ptr<Texture> TyreTreadTexture() {
  constexpr int kWidth = 64, kHeight = 128;
  constexpr float kLugs = 18.f;  // chevrons once around
  const Color rubber{0.13f, 0.13f, 0.14f}, groove{0.04f, 0.04f, 0.045f}, sidewall{0.10f, 0.10f, 0.11f};
  return Painted("TyreTread", kWidth, kHeight, [&](int x, int y) {
    const float u = (static_cast<float>(x) + 0.5f) / kWidth, v = (static_cast<float>(y) + 0.5f) / kHeight;
    const float grain = 0.92f + 0.16f * Grain(x, y, 73);
    if (u < 0.25f || u > 0.75f) return Scaled(sidewall, grain);
    const float lug = v * kLugs + std::fabs(u - 0.5f) * 2.2f;
    return Scaled(lug - std::floor(lug) < 0.35f ? groove : rubber, grain);
  });
}

std::shared_ptr<Texture> TyreMudTexture() {
  return ClumpTexture("TyreMud", 81, {0.24f, 0.17f, 0.10f}, {0.44f, 0.33f, 0.21f}, 0.9f, 0.2f);
}

std::shared_ptr<Texture> WaterRippleTexture() {
  constexpr int kSize = 64;
  const ValueNoise r(91, 4), g(92, 4), b(93, 4);
  return Painted("WaterRipples", kSize, kSize, [&](int x, int y) {
    const float u = static_cast<float>(x) / kSize * 4.f, v = static_cast<float>(y) / kSize * 4.f;
    return Color(0.55f + 0.35f * r.Fractal(u, v, 3), 0.55f + 0.35f * g.Fractal(u, v, 3),
                 0.6f + 0.25f * b.Fractal(u, v, 3), 1.f);
  });
}

namespace {

constexpr int kIconSize = 64;

// Coverage of a shape from its signed distance (negative inside), one pixel of soft edge.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// The icon's pixel centre in -1..1 with y up.
Vector2 IconPoint(int x, int y) {
  return {(static_cast<float>(x) + 0.5f) / kIconSize * 2.f - 1.f, 1.f - (static_cast<float>(y) + 0.5f) / kIconSize * 2.f};
}

template <class Shape>
std::shared_ptr<Texture> Icon(std::string name, Shape coverage) {
  return Painted(std::move(name), kIconSize, kIconSize,
                 [&](int x, int y) { return Color(1.f, 1.f, 1.f, coverage(IconPoint(x, y))); });
}

}  // namespace

std::shared_ptr<Texture> FanTexture() {
  constexpr float kPixel = 2.f / kIconSize;  // one pixel in icon units
  return Icon("FanTexture", [&](Vector2 p) {
    const float r = std::sqrt(p.x * p.x + p.y * p.y);
    const float ring = Cover((std::fabs(r - 0.9f) - 0.05f) / kPixel);
    const float hub = Cover((r - 0.16f) / kPixel);
    // Four blades: wide lobes about the hub, swept a little with the radius.
    const float angle = std::atan2(p.y, p.x) - 0.9f * r;
    const float lobe = std::cos(2.f * angle);
    const float blade = r < 0.82f ? Cover((0.55f - lobe) / 0.08f) : 0.f;
    return std::max({ring, hub, blade});
  });
}

std::shared_ptr<Texture> TempTexture() {
  constexpr float kPixel = 2.f / kIconSize;
  return Icon("TempTexture", [&](Vector2 p) {
    // A bulb at the foot of an upright tube, with three scale marks to its right.
    const float bulb = std::sqrt(p.x * p.x + (p.y + 0.6f) * (p.y + 0.6f)) - 0.28f;
    const float dx = std::fabs(p.x) - 0.12f, dy = std::fabs(p.y - 0.15f) - 0.7f;
    const float tube = std::max(dx, dy);
    float marks = 1.f;
    for (float my : {0.65f, 0.35f, 0.05f})
      marks = std::min(marks, std::max(std::fabs(p.x - 0.32f) - 0.12f, std::fabs(p.y - my) - 0.035f));
    return std::max(Cover(std::min(bulb, tube) / kPixel), Cover(marks / kPixel));
  });
}

std::shared_ptr<Texture> TargetRingTexture() {
  constexpr int kSize = 96;
  constexpr float kPixel = 2.f / kSize;
  return Painted("TargetRing", kSize, kSize, [&](int x, int y) {
    const Vector2 p{(static_cast<float>(x) + 0.5f) / kSize * 2.f - 1.f, 1.f - (static_cast<float>(y) + 0.5f) / kSize * 2.f};
    const float r = std::sqrt(p.x * p.x + p.y * p.y);
    const float ring = std::fabs(r - 0.78f) - 0.07f;
    const float dot = r - 0.13f;
    // Ticks on the axes, from inside the ring towards the dot.
    const float ax = std::fabs(p.x), ay = std::fabs(p.y);
    const float along = std::max(std::fabs(std::max(ax, ay) - 0.52f) - 0.14f, std::min(ax, ay) - 0.045f);
    const float shape = std::min({ring, dot, along});
    const float outline = Cover((shape - 0.05f) / kPixel), fill = Cover(shape / kPixel);
    const float grey = 0.12f + 0.88f * (outline > 0.f ? fill / outline : 0.f);
    return Color(grey, grey, grey, outline);
  });
}

std::shared_ptr<Texture> PointingHandTexture() {
  constexpr int kWidth = 64, kHeight = 48;
  // Distance to a rounded box (negative inside), in texture pixels.
  auto box = [](float x, float y, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
    return std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f)) +
           std::min(std::max(qx, qy), 0.f) - r;
  };
  return Painted("PointingHand", kWidth, kHeight, [&](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;  // y down
    const float palm = box(x, y, 34, 34, 13, 11, 5);
    const float finger = box(x, y, 28, 15, 4.5f, 13, 4.5f);
    const float thumb = box(x, y, 17, 31, 7, 4, 4);
    const float hand = std::min({palm, finger, thumb});
    const float outline = Cover(hand - 2.f), fill = Cover(hand);
    const float grey = 0.15f + 0.85f * (outline > 0.f ? fill / outline : 0.f);
    return Color(grey, grey, grey, outline);
  });
}

std::shared_ptr<Texture> PadlockTexture() {
  constexpr int kWidth = 48, kHeight = 56;
  return Painted("Padlock", kWidth, kHeight, [&](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;  // y down
    // The body: a rounded box, as the hand's palm is made.
    const float qx = std::fabs(x - 24.f) - 13.f, qy = std::fabs(y - 39.f) - 11.f;
    const float body = std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f)) +
                       std::min(std::max(qx, qy), 0.f) - 3.f;
    // The shackle: half a ring over the body, its legs running down into it.
    const float dx = x - 24.f, dy = y - 20.f;
    const float reach = y < 20.f ? std::sqrt(dx * dx + dy * dy) : std::fabs(dx);
    const float shackle = std::max(std::fabs(reach - 10.f) - 3.f, y - 30.f);
    const float lock = std::min(body, shackle);
    const float keyhole = std::min(std::sqrt((x - 24.f) * (x - 24.f) + (y - 36.f) * (y - 36.f)) - 3.5f,
                                   std::max(std::fabs(x - 24.f) - 1.5f, std::fabs(y - 41.f) - 4.f));
    const float outline = Cover(lock - 2.f), fill = Cover(lock) * (1.f - Cover(keyhole));
    const float grey = 0.15f + 0.85f * (outline > 0.f ? fill / outline : 0.f);
    return Color(grey, grey, grey, outline);
  });
}

}  // namespace bw::content
