#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bw::content {

// Where a UI element sits inside its parent: anchors, offset from the anchor and size, in
// reference-resolution pixels.
struct UiPlace {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{160, 60};

  static UiPlace At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, position, size};
  }
  static UiPlace Centered(Vector2 position, Vector2 size) { return At({0.5f, 0.5f}, position, size); }
  // Fills the parent.
  static UiPlace Stretch() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
};

// Builds the scenes' UI out of the engine's controls, so scene code reads as layout only.
class UiFactory {
 public:
  explicit UiFactory(Scene& scene) : scene_(scene) {}

  GameObject& Canvas(const std::string& name);
  GameObject& Element(Transform& parent, const std::string& name, const UiPlace& place);
  GameObject& Panel(Transform& parent, const std::string& name, const UiPlace& place, Color color);
  Text& Label(Transform& parent, const std::string& name, const UiPlace& place, const std::string& text,
              int fontSize = 28);
  Button& TextButton(Transform& parent, const std::string& name, const UiPlace& place,
                     const std::string& caption, std::function<void()> onClick);
  Image& FillBar(Transform& parent, const std::string& name, const UiPlace& place, Color color);

 private:
  Scene& scene_;
};

}  // namespace bw::content
