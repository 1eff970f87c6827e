#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace bw {

namespace {

// A point of the image in -1..1 across each axis, placed in the rectangle with its uv.
UiVertex At(const Rect& r, Vector2 unit, Color color) {
  const Vector2 uv{(unit.x + 1.f) * 0.5f, (unit.y + 1.f) * 0.5f};
  return {{r.x + uv.x * r.width, r.y + uv.y * r.height}, uv, color};
}

// Where the ray from the centre at this angle leaves the -1..1 square.
Vector2 OnSquare(float degrees) {
  const float a = degrees * kDeg2Rad;
  const Vector2 d{std::cos(a), std::sin(a)};
  const float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return {d.x / m, d.y / m};
}

void AddRadial(const Image& image, const Rect& r, Color color, float fill, UiDrawList& out) {
  // Start angles of the four origins (bottom, right, top, left); clockwise runs to lower angles.
  static const float kStart[4] = {-90.f, 0.f, 90.f, 180.f};
  const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
  const float end = start - fill * 360.f;
  std::vector<float> angles{start};
  // The square's corners lie at 45 + k 90 degrees; each one swept past is a vertex of the fan.
  for (float corner = std::floor((start - 45.f) / 90.f) * 90.f + 45.f; corner > end; corner -= 90.f)
    if (corner < start) angles.push_back(corner);
  angles.push_back(end);
  const UiVertex centre = At(r, {0, 0}, color);
  for (size_t i = 0; i + 1 < angles.size(); ++i)
    out.AddTriangle(centre, At(r, OnSquare(angles[i]), color), At(r, OnSquare(angles[i + 1]), color),
                    image.sprite);
}

}  // namespace

void ImageGeometry::AddImage(const Image& image, const Rect& r, Color color, UiDrawList& out) {
  if (image.type == Image::Type::Simple || image.fillAmount() >= 1.f) {
    out.AddQuad(r, {0, 0, 1, 1}, color, image.sprite);
    return;
  }
  const float f = image.fillAmount();
  if (f <= 0.f) return;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
      const bool fromRight = image.fillOrigin == 1;
      const Rect part{fromRight ? r.x + r.width * (1.f - f) : r.x, r.y, r.width * f, r.height};
      out.AddQuad(part, {fromRight ? 1.f - f : 0.f, 0.f, f, 1.f}, color, image.sprite);
      break;
    }
    case Image::FillMethod::Vertical: {
      const bool fromTop = image.fillOrigin == 1;
      const Rect part{r.x, fromTop ? r.y + r.height * (1.f - f) : r.y, r.width, r.height * f};
      out.AddQuad(part, {0.f, fromTop ? 1.f - f : 0.f, 1.f, f}, color, image.sprite);
      break;
    }
    case Image::FillMethod::Radial360:
      AddRadial(image, r, color, f, out);
      break;
  }
}

void ImageGeometry::AddRawImage(const RawImage& image, const Rect& r, Color color, UiDrawList& out) {
  const Rect& uv = image.uvRect;
  out.AddQuad(r, uv, color, image.texture);
}

}  // namespace bw
