/*
 * Creates, fills and binds 2D textures: colour images, which are flipped to GL's row order on the
 * way in, and depth maps that are sampled by comparison. Rgba, Update and Depth bind to whichever
 * texture unit is active and leave the texture bound there, replacing what that unit held.
 */
#include "engine/render/GlTexture.h"

#include "engine/render/Gl.h"

#include <cstring>
#include <vector>

namespace bw {

namespace {

// Images keep their top row first; GL's first row is the bottom one. Flipping on upload makes
// v = 0 the bottom of the picture, as texture coordinates everywhere in the engine expect.
std::vector<std::uint8_t> BottomUp(const std::uint8_t* pixels, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> out(row * static_cast<size_t>(height));
  // With a height of 3, source row 0 lands in row 2, and row 1 stays where it is.
  for (int y = 0; y < height; ++y)
    std::memcpy(out.data() + row * static_cast<size_t>(height - 1 - y), pixels + row * static_cast<size_t>(y),
                row);
  return out;
}

}  // namespace

GlTexture::GlTexture() { glGenTextures(1, &id_); }

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(other.id_), width_(other.width_), height_(other.height_) {
  // The moved-from texture keeps its size but no GL name, so its destructor deletes nothing.
  other.id_ = 0;
}

// Reads width * height * 4 bytes from pixels, so a 2 by 2 image needs 16.
GlTexture GlTexture::Rgba(int width, int height, const std::uint8_t* pixels, TextureSampling sampling) {
  GlTexture t;
  t.width_ = width;
  t.height_ = height;
  glBindTexture(GL_TEXTURE_2D, t.id_);
  // Unpack alignment is context state that other uploads may have changed; 1 matches the tightly
  // packed rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<std::uint8_t> rows = BottomUp(pixels, width, height);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const bool scene = sampling == TextureSampling::Scene;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, scene ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, scene ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GL's default minifying filter needs mipmaps, and a texture without them would be incomplete;
  // so the Ui case must set GL_LINEAR.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, scene ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (scene) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

// Takes the size from the texture, so pixels must hold width_ * height_ * 4 bytes. Pass the
// sampling it was created with: wrapping and filters stay as they were, and only the mipmaps
// depend on it here.
void GlTexture::Update(const std::uint8_t* pixels, TextureSampling sampling) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<std::uint8_t> rows = BottomUp(pixels, width_, height_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // Without this the smaller mipmap levels would go on showing the old picture at a distance.
  if (sampling == TextureSampling::Scene) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture GlTexture::Depth(int size) {
  GlTexture t;
  t.width_ = t.height_ = size;
  glBindTexture(GL_TEXTURE_2D, t.id_);
  // A null pointer allocates storage with undefined contents, so the map has to be cleared or
  // drawn before it is sampled.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // Comparison with linear filtering gives four-tap smoothed shadow edges for free (ES 3.0 too).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup passes when its reference depth is at most the stored one: against a stored 0.5, 0.4
  // gives 1 and 0.6 gives 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  return t;
}

// Leaves this unit active, so a later texture upload binds to it as well.
void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace bw
