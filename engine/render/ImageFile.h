#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Texture.h"

namespace bw {

// Decodes PNG and JPEG files into RGBA pixels, top row first.
class ImageFile {
 public:
  // Null, with the reason in `error`, when the bytes are not a picture stb_image can read.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name, std::string& error);
};

}  // namespace bw
