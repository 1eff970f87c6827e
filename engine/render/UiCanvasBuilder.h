#pragma once

#include <vector>

namespace bw {

class Canvas;
class GameObject;
class UiDrawList;
class UiTextLayer;
class World;

// Turns a canvas's visible graphics into a UiDrawList, in hierarchy order (later draws on top,
// matching which element a pointer press lands on).
class UiCanvasBuilder {
 public:
  // The enabled outermost canvases of the live scenes in drawing order: by sortingOrder, then
  // active scene before the persistent one, then hierarchy order.
  static std::vector<Canvas*> RootCanvases(World& world);
  // Images and raw images (with their Outline) go straight in; each Text is handed to the text
  // layer, or skipped without one.
  static void Build(const Canvas& canvas, UiDrawList& out, UiTextLayer* text);
};

}  // namespace bw
