/*
 * Paints two overlays by giving PaintedSquare a function that turns a picture point into a colour.
 * Shape is carried mainly by alpha, worked out from distances for the drop and from seeded noise
 * for the mud.
 */
#include "content/visuals/ScreenWetTextures.h"

#include <algorithm>
#include <cmath>

#include "content/visuals/PaintedTexture.h"
#include "content/visuals/ValueNoise.h"

namespace bw::content {

std::shared_ptr<Texture> ScreenDropTexture() {
  return PaintedSquare("RainDrop", 64, [](Vector2 p, int, int) {
    // A bead in the lower part and a tapering tail above it.
    const Vector2 bead{p.x / 0.55f, (p.y + 0.35f) / 0.55f};
    // In bead units the edge is at r = 1. Alpha is 0.3 in the bead's middle, 0.8 at its edge and
    // 0.45 in the tail outside it.
    const float r = std::sqrt(bead.x * bead.x + bead.y * bead.y);
    const float tailWidth = 0.18f * std::clamp((0.9f - p.y) / 1.1f, 0.f, 1.f);
    const bool inTail = p.y > -0.35f && p.y < 0.9f && std::fabs(p.x) < tailWidth;
    if (r > 1.f && !inTail) return Color{1, 1, 1, 0};
    const float rim = r <= 1.f ? std::clamp((r - 0.6f) / 0.4f, 0.f, 1.f) : 0.3f;
    const float glint = std::max(0.f, 1.f - std::hypot(bead.x + 0.35f, bead.y - 0.35f) / 0.25f);
    const float a = 0.3f + 0.5f * rim + 0.35f * glint;
    return Color{0.85f + 0.15f * glint, 0.92f + 0.08f * glint, 1.f, std::min(a, 0.9f)};
  });
}

std::shared_ptr<Texture> MudSplashTexture() {
  const ValueNoise blotches(911, 6), grain(912, 24);
  return PaintedSquare("MudSplash", 256, [&](Vector2 p, int, int) {
    const float edge = std::max(std::fabs(p.x), std::fabs(p.y));
    // With the cover formula below, the centre shows mud only where n exceeds 0.95, while at the
    // rim it starts at 0.1 and is full from about 0.27.
    const float n = blotches.Fractal(p.x * 2.f + 4.f, p.y * 2.f + 4.f, 3);
    // Blotches grow towards the rim; the middle stays mostly clear to drive by.
    const float cover = std::clamp((n + edge * 0.85f - 0.95f) * 6.f, 0.f, 1.f);
    const float g = grain.Fractal(p.x * 6.f + 2.f, p.y * 6.f + 2.f, 2);
    const float shade = 0.75f + 0.35f * g;
    return Color{0.36f * shade, 0.25f * shade, 0.14f * shade, cover * (0.8f + 0.2f * g)};
  });
}

}  // namespace bw::content
