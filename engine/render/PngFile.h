#pragma once

#include <string>

#include "engine/core/Texture.h"

namespace bw {

// Writes RGBA pixels (top row first) as a PNG file.
class PngFile {
 public:
  // False, with the reason in `error`, when the image is empty or the file cannot be written.
  static bool Write(const std::string& path, const Texture& image, std::string& error);
};

}  // namespace bw
