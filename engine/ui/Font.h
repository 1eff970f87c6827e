#pragma once

#include <string>

#include "engine/render/FontFace.h"

namespace bw {

// A typeface a label can be told to use, shared as a resource ("fonts/offroad.font"): the name
// data knows it by and the face it draws in.
struct Font {
  std::string name;
  FontFace face = FontFace::Latin;
};

}  // namespace bw
