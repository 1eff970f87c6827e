#include "content/visuals/PortraitTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/visuals/PaintedTexture.h"
#include "engine/core/Math.h"

namespace bw::content {

namespace {

constexpr int kSize = 128;
constexpr float kPixel = 2.f / kSize;

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}
Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distances (negative inside) in picture units: -1..1 across, y up.
float Circle(Vector2 p, Vector2 c, float r) { return Length(p.x - c.x, p.y - c.y) - r; }
float Ellipse(Vector2 p, Vector2 c, float rx, float ry) {
  return (Length((p.x - c.x) / rx, (p.y - c.y) / ry) - 1.f) * std::min(rx, ry);
}
float Box(Vector2 p, Vector2 c, float hx, float hy, float round) {
  const float qx = std::fabs(p.x - c.x) - hx + round, qy = std::fabs(p.y - c.y) - hy + round;
  return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - round;
}
// A stroke of half-width w from a to b.
float Stroke(Vector2 p, Vector2 a, Vector2 b, float w) {
  const float bx = b.x - a.x, by = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * bx + (p.y - a.y) * by) / (bx * bx + by * by), 0.f, 1.f);
  return Length(p.x - a.x - bx * t, p.y - a.y - by * t) - w;
}

// Light from the upper left onto a rounded bulge of radii rx, ry about c: the shapes read as
// solid rather than cut from paper.
float Bulge(Vector2 p, Vector2 c, float rx, float ry) {
  const float qx = (p.x - c.x) / rx, qy = (p.y - c.y) / ry;
  const float z = std::sqrt(std::max(0.f, 1.f - qx * qx - qy * qy));
  const float light = std::max(0.f, -0.45f * qx + 0.55f * qy + 0.7f * z);
  return 0.55f + 0.5f * light;
}

// A different 0..1 value for every point: skin blotches, wool, hair strands.
float Grain(float x, float y, std::uint32_t seed) {
  const auto ix = static_cast<std::uint32_t>(static_cast<int>(std::floor(x * kSize * 0.5f)) + 4096);
  const auto iy = static_cast<std::uint32_t>(static_cast<int>(std::floor(y * kSize * 0.5f)) + 4096);
  std::uint32_t h = ix * 0x8da6b343U ^ iy * 0xd8163841U ^ seed * 0xcb1ab31fU;
  h ^= h >> 13;
  h *= 0x5bd1e995U;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFU) / 65535.f;
}

// One pixel's colour, built back to front. Edges take a pixel's width of blending from the
// shapes' distances, as smooth as many samples a pixel at a fraction of the cost.
class Layers {
 public:
  explicit Layers(Color backdrop) : c_(backdrop) {}
  void Fill(float distance, Color colour) {
    const float cover = 0.5f - distance / kPixel;
    if (cover > 0.f) c_ = Mix(c_, colour, cover);
  }
  // A soft shape: shading fades in over `soft` units from its edge.
  void Soft(float distance, Color colour, float soft) {
    if (distance < 0.f) c_ = Mix(c_, colour, -distance / soft);
  }
  Color colour() const { return c_; }

 private:
  Color c_;
};

// Dark round backdrop, lighter behind the head.
Color Backdrop(Vector2 p, Color centre, Color edge) {
  return Mix(centre, edge, Length(p.x, p.y + 0.1f) / 1.3f);
}

// The knitted band and crown of a cap: vertical ribs on the band, a knit on the crown.
void Cap(Layers& l, Vector2 p, Color wool, float bandBottom, float bandTop, float crownTop, float halfWidth) {
  const float crownRy = crownTop - bandBottom;
  const Vector2 crownCentre{0.f, bandBottom};
  const float crown = std::max(Ellipse(p, crownCentre, halfWidth - 0.02f, crownRy), bandBottom - p.y);
  const float knit = 0.9f + 0.1f * std::cos(p.x * 95.f) * std::cos(p.y * 60.f) + 0.08f * Grain(p.x, p.y, 7);
  l.Fill(crown, Scaled(wool, knit * Bulge(p, crownCentre, halfWidth, crownRy * 1.1f)));
  const float band = Box(p, {0.f, (bandBottom + bandTop) * 0.5f}, halfWidth, (bandTop - bandBottom) * 0.5f, 0.035f);
  const float ribs = 0.86f + 0.14f * std::cos(p.x * 75.f);
  const float bandShade = 0.7f + 0.3f * std::clamp(1.f - std::fabs(p.x) / halfWidth, 0.f, 1.f) -
                          0.12f * std::clamp((bandTop - p.y) / (bandTop - bandBottom), 0.f, 1.f);
  l.Fill(band, Scaled(wool, ribs * bandShade * 1.05f));
}

// Skin with light from the upper left, a little uneven; `ruddy` reddens the cheeks.
Color Skin(Vector2 p, Color base, Vector2 faceCentre, float rx, float ry, float ruddy, float blotch) {
  Color c = Scaled(base, Bulge(p, faceCentre, rx * 1.15f, ry * 1.1f) * (1.f - blotch + blotch * 2.f * Grain(p.x, p.y, 3)));
  const float cheeks = std::min(Circle(p, {-0.22f, -0.06f}, 0.13f), Circle(p, {0.22f, -0.06f}, 0.13f));
  if (cheeks < 0.f) c = Mix(c, Color(0.78f, 0.34f, 0.28f), ruddy * std::min(1.f, -cheeks / 0.13f));
  return c;
}

Color Tolven(Vector2 p) {
  Layers l(Backdrop(p, {0.36f, 0.42f, 0.47f}, {0.13f, 0.16f, 0.2f}));
  const Color skin{0.76f, 0.55f, 0.42f};
  const Color beard{0.66f, 0.66f, 0.64f};
  const Vector2 face{0.f, 0.f};
  // A red-brown checked wool shirt under a dark collar.
  {
    const float shirt = Ellipse(p, {0.f, -1.2f}, 1.02f, 0.62f);
    const bool check = (static_cast<int>(std::floor(p.x * 5.f + 10.f)) + static_cast<int>(std::floor(p.y * 5.f + 10.f))) % 2 == 0;
    const float stripe = std::fabs(std::fmod(p.x * 5.f + 10.f, 1.f) - 0.5f) < 0.08f ? 0.7f : 1.f;
    const Color plaid = Scaled(check ? Color(0.5f, 0.16f, 0.12f) : Color(0.36f, 0.11f, 0.09f), stripe);
    l.Fill(shirt, Scaled(plaid, Bulge(p, {0.f, -1.1f}, 1.1f, 0.8f)));
  }
  l.Fill(Box(p, {0.f, -0.6f}, 0.19f, 0.2f, 0.06f), Scaled(skin, 0.62f));
  for (float side : {-1.f, 1.f})
    l.Fill(Ellipse(p, {side * 0.45f, 0.02f}, 0.09f, 0.13f), Scaled(skin, side < 0 ? 0.9f : 0.7f));
  l.Fill(Ellipse(p, face, 0.44f, 0.57f), Skin(p, skin, face, 0.44f, 0.57f, 0.35f, 0.05f));
  // Weather lines: across the forehead and out from the eyes.
  const Color crease = Scaled(skin, 0.62f);
  for (float y : {0.22f, 0.275f})
    l.Soft(Stroke(p, {-0.2f, y}, {0.2f, y}, 0.008f) - 0.004f * std::cos(p.x * 9.f), crease, 0.01f);
  for (float side : {-1.f, 1.f}) {
    l.Soft(Stroke(p, {side * 0.27f, 0.07f}, {side * 0.34f, 0.11f}, 0.007f), crease, 0.008f);
    l.Soft(Stroke(p, {side * 0.27f, 0.04f}, {side * 0.34f, 0.01f}, 0.007f), crease, 0.008f);
    // Deep-set, narrowed eyes with bags under them.
    l.Fill(Ellipse(p, {side * 0.17f, 0.06f}, 0.1f, 0.055f), Scaled(skin, 0.72f));
    l.Fill(Ellipse(p, {side * 0.17f, 0.065f}, 0.065f, 0.022f), Color(0.12f, 0.09f, 0.08f));
    l.Soft(Stroke(p, {side * 0.11f, 0.0f}, {side * 0.23f, 0.0f}, 0.008f), crease, 0.01f);
    // Heavy grey brows.
    l.Fill(Stroke(p, {side * 0.07f, 0.135f}, {side * 0.27f, 0.16f}, 0.036f), Scaled(beard, 0.82f + 0.2f * Grain(p.x, p.y, 5)));
  }
  // A full grey beard from the sideburns down over the chin, dipping under the nose.
  {
    const float top = -0.14f + 0.32f * (p.x / 0.44f) * (p.x / 0.44f);
    const float region = std::max(Ellipse(p, {0.f, -0.25f}, 0.44f, 0.33f), p.y - top) +
                         0.012f * std::sin(p.x * 40.f);  // a ragged edge
    const float strand = Grain(std::floor(p.x * 70.f + 3.f * std::sin(p.y * 7.f)) / 70.f, 0.f, 9);
    const float strands = 0.72f + 0.3f * strand + 0.1f * Grain(p.x, p.y, 10);
    l.Fill(region, Scaled(beard, strands * Bulge(p, {0.f, -0.22f}, 0.55f, 0.5f) * 1.1f));
  }
  // Nose, moustache and mouth.
  l.Fill(Ellipse(p, {0.f, -0.05f}, 0.075f, 0.12f), Skin(p, {0.78f, 0.54f, 0.42f}, {-0.02f, -0.03f}, 0.09f, 0.13f, 0.f, 0.f));
  l.Fill(Ellipse(p, {0.f, -0.185f}, 0.21f, 0.06f), Scaled(beard, 0.92f + 0.1f * Grain(p.x, p.y, 11)));
  l.Fill(Stroke(p, {-0.08f, -0.275f}, {0.08f, -0.275f}, 0.014f), Color(0.3f, 0.17f, 0.15f));
  // A dark wool cap pulled low.
  Cap(l, p, {0.21f, 0.23f, 0.28f}, 0.31f, 0.45f, 0.84f, 0.5f);
  return l.colour();
}

Color Remza(Vector2 p) {
  Layers l(Backdrop(p, {0.38f, 0.45f, 0.36f}, {0.12f, 0.17f, 0.13f}));
  const Color skin{0.9f, 0.7f, 0.57f};
  const Color hair{0.13f, 0.09f, 0.07f};
  const Vector2 face{0.f, 0.f};
  // The ponytail swinging out behind the head, and the hair round it.
  l.Fill(Ellipse(p, {0.43f, -0.3f}, 0.1f, 0.27f) - 0.01f * std::sin(p.y * 20.f),
         Scaled(hair, Bulge(p, {0.43f, -0.3f}, 0.12f, 0.3f) * (0.9f + 0.2f * Grain(p.x, p.y, 13))));
  l.Fill(Ellipse(p, {0.f, 0.1f}, 0.5f, 0.52f), Scaled(hair, Bulge(p, {0.f, 0.1f}, 0.55f, 0.6f)));
  // A teal work jacket with a reflective band.
  {
    const float jacket = Ellipse(p, {0.f, -1.16f}, 1.0f, 0.6f);
    Color cloth = Scaled(Color(0.13f, 0.36f, 0.36f), Bulge(p, {0.f, -1.1f}, 1.1f, 0.8f));
    if (std::fabs(p.y + 0.82f) < 0.045f) cloth = Color(0.85f, 0.86f, 0.62f);
    if (std::fabs(p.x) < 0.012f && p.y < -0.7f) cloth = Scaled(cloth, 0.5f);  // the zip
    l.Fill(jacket, cloth);
  }
  l.Fill(Box(p, {0.f, -0.58f}, 0.16f, 0.2f, 0.06f), Scaled(skin, 0.66f));
  for (float side : {-1.f, 1.f})
    l.Fill(Ellipse(p, {side * 0.41f, 0.0f}, 0.075f, 0.11f), Scaled(skin, side < 0 ? 0.92f : 0.74f));
  // A smooth face, narrowing to the chin.
  {
    const float narrow = 1.f - 0.2f * std::clamp(-p.y / 0.54f, 0.f, 1.f);
    const float shape = Ellipse({p.x / narrow, p.y}, face, 0.4f, 0.54f);
    l.Fill(shape, Skin(p, skin, face, 0.4f, 0.54f, 0.22f, 0.03f));
  }
  for (float side : {-1.f, 1.f}) {
    const Vector2 eye{side * 0.155f, 0.06f};
    l.Fill(Ellipse(p, eye, 0.075f, 0.038f), Color(0.95f, 0.94f, 0.92f));
    l.Fill(Circle(p, {eye.x + 0.008f, eye.y}, 0.034f), Color(0.3f, 0.19f, 0.1f));
    l.Fill(Circle(p, {eye.x + 0.008f, eye.y}, 0.016f), Color(0.06f, 0.04f, 0.03f));
    l.Fill(Circle(p, {eye.x - 0.006f, eye.y + 0.012f}, 0.009f), Color(1.f, 1.f, 1.f));
    l.Fill(std::max({std::fabs(Ellipse(p, {eye.x, eye.y - 0.012f}, 0.078f, 0.05f)) - 0.008f, eye.y + 0.012f - p.y,
                     std::fabs(p.x - eye.x) - 0.07f}),
           Color(0.16f, 0.1f, 0.08f));
    // Brows arched over the eyes, higher at the inner end than a frown would have them.
    l.Fill(std::max(std::fabs(Circle(p, {side * 0.155f, 0.05f}, 0.13f)) - 0.013f, 0.125f - p.y), hair);
  }
  // A small nose and a half smile.
  l.Soft(Stroke(p, {0.025f, 0.02f}, {0.045f, -0.1f}, 0.012f), Scaled(skin, 0.72f), 0.012f);
  for (float side : {-1.f, 1.f}) l.Fill(Circle(p, {side * 0.03f, -0.115f}, 0.014f), Scaled(skin, 0.6f));
  l.Fill(Ellipse(p, {0.f, -0.27f}, 0.1f, 0.028f), Color(0.76f, 0.42f, 0.38f));
  l.Fill(std::max({std::fabs(Circle(p, {0.f, -0.1f}, 0.17f)) - 0.006f, p.y + 0.255f, std::fabs(p.x) - 0.1f}),
         Color(0.45f, 0.2f, 0.18f));
  // Fringe under the cap, then the bright orange beanie with its pompom.
  l.Fill(Ellipse(p, {-0.14f, 0.3f}, 0.27f, 0.07f), Scaled(hair, 1.2f));
  const Color orange{1.f, 0.5f, 0.07f};
  l.Fill(Circle(p, {0.f, 0.86f}, 0.11f), Scaled(orange, (0.85f + 0.2f * Grain(p.x, p.y, 17)) * Bulge(p, {0.f, 0.86f}, 0.12f, 0.12f)));
  Cap(l, p, orange, 0.29f, 0.44f, 0.8f, 0.48f);
  return l.colour();
}

Color Radio(Vector2 p) {
  Layers l(Backdrop(p, {0.5f, 0.4f, 0.27f}, {0.2f, 0.14f, 0.09f}));
  const Color casing{0.17f, 0.18f, 0.19f};
  // Antenna with its rounded tip, the channel knob and the talk button on the side.
  const float antennaX = -0.2f;
  const float round = 0.6f + 0.5f * std::clamp(1.f - std::fabs(p.x - antennaX + 0.015f) / 0.05f, 0.f, 1.f);
  l.Fill(Stroke(p, {antennaX, 0.4f}, {antennaX, 0.86f}, 0.048f), Scaled(Color(0.09f, 0.09f, 0.1f), round * 1.3f));
  l.Fill(Circle(p, {antennaX, 0.9f}, 0.065f), Scaled(Color(0.12f, 0.12f, 0.13f), Bulge(p, {antennaX, 0.9f}, 0.07f, 0.07f) * 1.3f));
  l.Fill(Box(p, {0.16f, 0.55f}, 0.075f, 0.09f, 0.02f), Scaled(Color(0.35f, 0.35f, 0.37f), 0.85f + 0.15f * std::cos(p.x * 180.f)));
  l.Fill(Box(p, {-0.41f, 0.06f}, 0.05f, 0.13f, 0.025f), Color(0.28f, 0.28f, 0.3f));
  // The casing: lit along its left and top edges.
  {
    const float body = Box(p, {0.f, -0.12f}, 0.38f, 0.62f, 0.13f);
    const float edge = std::clamp(1.f + body / 0.06f, 0.f, 1.f);  // 1 at the rim
    const float side = p.x < -0.2f || p.y > 0.35f ? 1.5f : 0.75f;
    l.Fill(body, Scaled(casing, 1.f + (side - 1.f) * edge));
  }
  // Speaker grille: slots in a lighter plate.
  const float plate = Box(p, {0.f, 0.2f}, 0.28f, 0.19f, 0.04f);
  l.Fill(plate, Color(0.3f, 0.31f, 0.33f));
  const float slotPhase = std::fabs(std::fmod(p.y - 0.2f + 1.035f, 0.07f) - 0.035f);
  l.Fill(std::max({plate + 0.035f, slotPhase - 0.016f}), Color(0.05f, 0.05f, 0.06f));
  // A lit display and the keypad.
  {
    const float screen = Box(p, {0.f, -0.17f}, 0.25f, 0.085f, 0.02f);
    l.Fill(screen, Mix(Color(0.62f, 0.8f, 0.5f), Color(0.42f, 0.6f, 0.36f), (p.x + 0.25f) / 0.5f));
    for (float x : {-0.17f, -0.1f, 0.f, 0.07f})
      l.Fill(Box(p, {x, -0.17f}, 0.022f, 0.04f, 0.005f), Color(0.22f, 0.32f, 0.2f));
  }
  for (float y : {-0.37f, -0.51f, -0.65f})
    for (float x : {-0.19f, 0.f, 0.19f})
      l.Fill(Box(p, {x, y}, 0.065f, 0.042f, 0.018f), Scaled(Color(0.5f, 0.51f, 0.53f), p.y > y ? 1.1f : 0.85f));
  l.Fill(Circle(p, {0.24f, 0.44f}, 0.03f), Color(0.95f, 0.18f, 0.1f));
  return l.colour();
}

}  // namespace

std::shared_ptr<Texture> PortraitTexture(PortraitOf who) {
  Color (*paint)(Vector2) = who == PortraitOf::Tolven ? &Tolven : who == PortraitOf::Remza ? &Remza : &Radio;
  const char* name = who == PortraitOf::Tolven ? "PortraitTolven" : who == PortraitOf::Remza ? "PortraitRemza" : "PortraitRadio";
  return PaintedSquare(name, kSize, [paint](Vector2 p, int x, int y) {
    const Color c = paint(p);
    // A thin dark frame keeps the picture apart from whatever lies behind the panel.
    const bool frame = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
    const float f = frame ? 0.25f : 1.f;
    return Color(c.r * f, c.g * f, c.b * f, 1.f);
  });
}

}  // namespace bw::content
