#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace bw {



// The old style of on-screen text: no canvas of its own in the scene, placed by its object's x and
// y as fractions of the screen (0, 0 at the bottom left) and nudged by a pixel offset. It draws
// through a small overlay canvas it makes under its object, above every other canvas.
class GuiText : public ComponentOf<GuiText> {
 public:
  static constexpr int kOverlayOrder = 32000;

  std::string text;
  Vector2 pixelOffset{0, 0};
  int fontSize = 18;
  Color color = Color::white();

  void Start() override;
  void LateUpdate() override;

  // The label the overlay draws; null before Start.
  Text* label() const { return label_.get(); }

 private:
  Ref<Text> label_;
};

}  // namespace bw
