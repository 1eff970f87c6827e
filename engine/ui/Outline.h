#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

// Draws the graphic on the same object again, offset and tinted, so text reads on any background.
class Outline : public ComponentOf<Outline> {
 public:
  ~Outline() override;

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  // Multiplies the outline's alpha by the graphic's, so fading a label fades its outline too.
  bool useGraphicAlpha = true;
};

}  // namespace bw
