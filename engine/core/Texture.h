#pragma once

#include <string>
#include <vector>

namespace bw {

// Pixels in memory, shared by the UI images that show them; rgba holds width * height * 4 bytes.
struct Texture {
  std::string name;
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

}  // namespace bw
