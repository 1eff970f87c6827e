/*
 * Copies the window's pixels into an RGBA image, turning GL's bottom-up rows over and making the
 * alpha opaque.
 */
#include "engine/render/FrameCapture.h"

#include "engine/render/Gl.h"

#include <cstring>
#include <vector>

#include "engine/render/GlFramebuffer.h"

namespace bw {

Texture FrameCapture::Read(int width, int height) {
  Texture image;
  image.name = "frame";
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height));
  // glReadPixels reads the bound framebuffer, which may still be an offscreen one, and this
  // binding stays afterwards.
  GlFramebuffer::BindDefault();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // With a height of 3, image row 0 comes from GL row 2 and row 2 from GL row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(image.rgba.data() + row * static_cast<size_t>(y),
                bottomUp.data() + row * static_cast<size_t>(height - 1 - y), row);
  // Blending leaves partial alpha in the window; a picture of it should not be see-through.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace bw
