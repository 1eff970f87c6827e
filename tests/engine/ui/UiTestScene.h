#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"

namespace bw::test {

// A world with a canvas, for placing controls at exact pixel rectangles.
class UiTestScene {
 public:
  static constexpr Vector2 kCanvasSize{1000, 500};

  UiTestScene();

  GameObject& AddCanvas(const std::string& name, int sortingOrder = 0);
  // A child of `parent` occupying `rect`, given relative to the parent's bottom-left corner.
  GameObject& AddElement(GameObject& parent, const std::string& name, Rect rect);
  // An element with an Image to catch pointers and a Button.
  Button& AddButton(GameObject& parent, const std::string& name, Rect rect);

  World world{{.echoLog = false, .captureLog = true}};
  GameObject& canvas;
};

}  // namespace bw::test
