/*
 * Maps window pixels to canvas units and canvas units to screen pixels with one uniform scale and
 * one offset. For and ForPointers choose the layout size and scale, and the constructor derives
 * the offset.
 */
#include "engine/render/CanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiCanvasBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace bw {

// A scale that is not positive becomes 1, as WindowToCanvas divides by it. offset_ is computed
// from scale_, so scale_ must stay declared before it.
CanvasFit::CanvasFit(Vector2 screenSize, Vector2 layoutSize, float scale)
    : screen_(screenSize),
      scale_(scale > 0.f ? scale : 1.f),
      offset_((screenSize.x - layoutSize.x * scale_) * 0.5f, (screenSize.y - layoutSize.y * scale_) * 0.5f) {}

CanvasFit CanvasFit::For(const Canvas& canvas, Vector2 screenSize) {
  const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFactor(screenSize) : CanvasScaler().ScaleFactor(screenSize);
  return CanvasFit(screenSize, canvas.referenceResolution, scale);
}

CanvasFit CanvasFit::ForPointers(World& world, Vector2 screenSize) {
  const auto canvases = UiCanvasBuilder::RootCanvases(world);
  if (!canvases.empty()) return For(*canvases.back(), screenSize);
  return CanvasFit(screenSize, Canvas().referenceResolution, CanvasScaler().ScaleFactor(screenSize));
}

Vector2 CanvasFit::WindowToCanvas(Vector2 p) const {
  // Subtracting from the screen height flips y to run upwards. On a 1000 x 800 screen with an 800
  // x 600 layout at scale 1, the offset is (100, 100) and window pixel (100, 700) becomes canvas
  // (0, 0).
  return {(p.x - offset_.x) / scale_, (screen_.y - p.y - offset_.y) / scale_};
}

Vector2 CanvasFit::CanvasToScreen(Vector2 c) const {
  return {offset_.x + c.x * scale_, offset_.y + c.y * scale_};
}

}  // namespace bw
