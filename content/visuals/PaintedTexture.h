#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/Texture.h"

namespace bw::content {

// Fewer rows than this a band are not worth a thread.
constexpr int kRowsPerBand = 16;

// Fills a w x h RGBA texture, top row first, from paint(x, y) -> colour (pixel indices). paint is
// called from several threads at once, so it may read what it captured but not change it.
template <class Paint>
std::shared_ptr<Texture> Painted(std::string name, int w, int h, Paint paint) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = w;
  t->height = h;
  t->rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  unsigned char* const pixels = t->rgba.data();
  // Bands of rows are painted side by side: the portraits and ground pictures are made while a
  // screen loads, and every pixel depends on its own position only.
  ParallelFor(h, kRowsPerBand, [&](int fromRow, int toRow) {
    unsigned char* p = pixels + static_cast<size_t>(fromRow) * static_cast<size_t>(w) * 4;
    for (int y = fromRow; y < toRow; ++y)
      for (int x = 0; x < w; ++x, p += 4) {
        const Color c = paint(x, y);
        p[0] = byte(c.r);
        p[1] = byte(c.g);
        p[2] = byte(c.b);
        p[3] = byte(c.a);
      }
  });
  return t;
}

// A square picture painted from paint(p, x, y): p is the pixel's centre in picture units, -1..1
// with y up, for pictures drawn as shapes about their middle.
template <class Paint>
std::shared_ptr<Texture> PaintedSquare(std::string name, int size, Paint paint) {
  const float pixel = 2.f / static_cast<float>(size);
  return Painted(std::move(name), size, size, [&](int x, int y) {
    const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel - 1.f, 1.f - (static_cast<float>(y) + 0.5f) * pixel};
    return paint(p, x, y);
  });
}

}  // namespace bw::content
