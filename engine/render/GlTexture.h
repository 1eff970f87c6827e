#pragma once

#include <cstdint>

namespace bw {

enum class TextureSampling {
  Scene,  // repeats, with mipmaps: ground, bark, water
  Ui,     // clamped, no mipmaps: sprites and pictures drawn at about their own size
};

// A 2D GL texture. Move-only, context-bound.
class GlTexture {
 public:
  GlTexture();
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&&) = delete;
  GlTexture(const GlTexture&) = delete;

  // RGBA, 8 bits a channel, rows from the top (as images are stored); v = 0 samples the bottom.
  static GlTexture Rgba(int width, int height, const std::uint8_t* pixels, TextureSampling sampling);
  // A depth texture read with comparison (sampler2DShadow), for the shadow map.
  static GlTexture Depth(int size);

  unsigned int id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Bind(int unit) const;
  // Replaces the pixels of an RGBA texture of the same size.
  void Update(const std::uint8_t* pixels, TextureSampling sampling);

 private:
  unsigned int id_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace bw
