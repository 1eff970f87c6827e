#include "content/visuals/SteeringWheelTexture.h"

#include <algorithm>
#include <cmath>

#include "content/visuals/PaintedTexture.h"
#include "engine/core/Math.h"

namespace bw::content {

namespace {

constexpr int kSize = 256;
constexpr float kPixel = 2.f / kSize;  // one pixel in picture units (-1..1 across)
constexpr float kOutline = 3.f * kPixel;

// Coverage from a signed distance (negative inside), one pixel of soft edge.
float Cover(float distance) { return std::clamp(0.5f - distance / kPixel, 0.f, 1.f); }

float Length(Vector2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Distance to a spoke of half-width w from the centre out along `degrees` to `length`.
float Spoke(Vector2 p, float degrees, float length, float w) {
  const Vector2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  const float t = std::clamp(p.x * d.x + p.y * d.y, 0.f, length);
  return Length({p.x - d.x * t, p.y - d.y * t}) - w;
}

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Grey(float v) { return {v, v, v, 1.f}; }

Color PixelAt(Vector2 p) {
  const float r = Length(p);
  const float rim = std::fabs(r - 0.85f) - 0.11f;
  const float hub = r - 0.25f;
  const float spokes = std::min({Spoke(p, 0.f, 0.8f, 0.075f), Spoke(p, 180.f, 0.8f, 0.075f),
                                 Spoke(p, 270.f, 0.8f, 0.09f)});
  const float shape = std::min({rim, hub, spokes});
  const float alpha = Cover(shape);
  if (alpha <= 0.f) return Color::clear();

  // Light from the upper left, so the rim and hub read as round.
  const float light = r > 0.f ? (-0.5f * p.x + 0.8f * p.y) / r : 0.f;
  Color fill;
  if (rim <= std::min(hub, spokes)) {
    const float across = (r - 0.85f) / 0.11f;  // -1 inner edge .. 1 outer edge
    const float round = std::sqrt(std::max(0.f, 1.f - across * across));
    fill = Grey(0.10f + 0.10f * round + 0.06f * light * round);
    // The top band: where the wheel's straight-ahead point is now.
    const float offTop = std::fabs(mathf::DeltaAngle(90.f, std::atan2(p.y, p.x) * kRad2Deg));
    const float band = std::clamp((9.f - offTop) / 1.5f, 0.f, 1.f);
    const float shade = 0.8f + 0.2f * round;
    fill = Mix(fill, Color(0.98f * shade, 0.55f * shade, 0.12f * shade), band);
  } else if (hub <= spokes) {
    const float boss = std::clamp((0.15f - r) / kPixel, 0.f, 1.f);
    fill = Mix(Grey(0.16f + 0.05f * light), Grey(0.30f + 0.06f * light), boss);
    // A thin light ring round the boss.
    fill = Mix(fill, Grey(0.7f), Cover(std::fabs(r - 0.16f) - 0.012f));
  } else {
    fill = Grey(0.34f + 0.05f * light);
  }
  // A white edge all round keeps it clear over dark woods and bright sky alike.
  const Color edge{0.94f, 0.95f, 0.96f, 1.f};
  Color c = Mix(edge, fill, Cover(shape + kOutline));
  c.a = alpha;
  return c;
}

}  // namespace

std::shared_ptr<Texture> SteeringWheelTexture() {
  return PaintedSquare("SteeringWheel", kSize, [](Vector2 p, int, int) { return PixelAt(p); });
}

}  // namespace bw::content
