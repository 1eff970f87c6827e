#pragma once

#include <memory>

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace bw {

// A texture drawn as is, for pictures made at run time (minimap, photos).
class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  ~RawImage() override;

  std::shared_ptr<Texture> texture;
  // The part of the texture shown, in 0..1 texture coordinates.
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace bw
