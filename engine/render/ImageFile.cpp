/*
 * Turns an encoded image held in memory into a Texture through stb_image, reporting failure by a
 * null result and an error string.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>

#include <climits>

namespace bw {

std::shared_ptr<Texture> ImageFile::Decode(std::string_view bytes, std::string name, std::string& error) {
  // stb_image takes the length as an int, so a larger size is refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = bytes.empty() ? "empty image file" : "image file too large";
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which the byte count copied
  // below relies on.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                          &width, &height, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    error = std::string("not a readable image (") + (why ? why : "unknown format") + ")";
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return texture;
}

}  // namespace bw
