#pragma once

#include "engine/core/Math.h"

namespace bw {

class Canvas;
class World;

// Where a canvas laid out at its reference resolution lands on a screen of pixels: scaled by its
// CanvasScaler (a default one when it has none) and centred. Canvas units run from the bottom
// left; window pixels, as the platform reports them, from the top left.
class CanvasFit {
 public:
  CanvasFit(Vector2 screenSize, Vector2 layoutSize, float scale);

  static CanvasFit For(const Canvas& canvas, Vector2 screenSize);
  // The fit pointer positions are mapped with: that of the topmost root canvas of the live
  // scenes, or of a default canvas when there is none.
  static CanvasFit ForPointers(World& world, Vector2 screenSize);

  float scale() const { return scale_; }
  Vector2 offset() const { return offset_; }  // pixels from the bottom left to the canvas origin
  Vector2 screenSize() const { return screen_; }

  Vector2 WindowToCanvas(Vector2 pixelFromTopLeft) const;
  Vector2 CanvasToScreen(Vector2 canvasPoint) const;  // pixels from the bottom left

 private:
  Vector2 screen_;
  float scale_;
  Vector2 offset_;
};

}  // namespace bw
