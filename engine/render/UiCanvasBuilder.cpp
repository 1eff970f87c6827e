/*
 * Finds the outermost canvases of the live scenes and walks each one's hierarchy depth first,
 * appending geometry to a draw list. A parent's graphics are added before its children's, so
 * children draw over it. Rectangles are computed against the root canvas's reference resolution,
 * also for elements below a nested canvas.
 */
#include "engine/render/UiCanvasBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiTextLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw {

namespace {

// An inactive object hides its whole subtree. A disabled canvas also ends the search, so canvases
// nested in it are not promoted to roots.
void FindRoots(GameObject& obj, std::vector<Canvas*>& out) {
  if (!obj.activeInHierarchy()) return;
  if (Canvas* c = obj.GetComponent<Canvas>()) {
    // Everything below belongs to this canvas, nested canvases included.
    if (c->enabled()) out.push_back(c);
    return;
  }
  for (Transform* child : obj.transform().children()) FindRoots(child->gameObject(), out);
}

void AddGraphic(const Graphic& g, const Rect& rect, const Outline* outline, UiDrawList& out) {
  auto draw = [&](const Rect& r, Color color) {
    if (color.a <= 0.f) return;
    if (const auto* image = dynamic_cast<const Image*>(&g))
      ImageGeometry::AddImage(*image, r, color, out);
    else if (const auto* raw = dynamic_cast<const RawImage*>(&g))
      ImageGeometry::AddRawImage(*raw, r, color, out);
  };
  const Color color = g.drawColor();
  // The outline is four copies of the graphic shifted diagonally, added first so that the graphic
  // covers their middle. A distance of (2, 1) gives offsets (2, 1), (2, -1), (-2, 1) and (-2, -1).
  if (outline && outline->enabled()) {
    Color tint = outline->effectColor;
    if (outline->useGraphicAlpha) tint.a *= color.a;
    const Vector2 d = outline->effectDistance;
    for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
      draw({rect.x + o.x, rect.y + o.y, rect.width, rect.height}, tint);
  }
  draw(rect, color);
}

void Visit(const GameObject& obj, const Canvas& canvas, UiDrawList& out, UiTextLayer* text) {
  if (!obj.activeInHierarchy()) return;
  if (const RectTransform* rt = obj.GetComponent<RectTransform>()) {
    const Rect rect = rt->ScreenRect(canvas.referenceResolution);
    // Marks where this element's vertices start. The turn is applied before the children are
    // visited, so their vertices are not turned by it a second time.
    const size_t first = out.vertices().size();
    const Outline* outline = obj.GetComponent<Outline>();
    for (const Graphic* g : obj.GetComponents<Graphic>()) {
      if (!g->enabled()) continue;
      if (const auto* label = dynamic_cast<const Text*>(g)) {
        if (text) text->AddText(*label, rect, out);
      } else {
        AddGraphic(*g, rect, outline, out);
      }
    }
    // Laid out unturned; a turned element's finished geometry is turned about its pivot.
    if (out.vertices().size() > first)
      out.RotateFrom(first, rt->PivotOnCanvas(canvas.referenceResolution), rt->TurnOnCanvas());
  }
  // Children are visited even when this object has no RectTransform and draws nothing itself.
  for (Transform* child : obj.transform().children()) Visit(child->gameObject(), canvas, out, text);
}

}  // namespace

std::vector<Canvas*> UiCanvasBuilder::RootCanvases(World& world) {
  std::vector<Canvas*> out;
  for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
    if (!scene->live()) continue;
    for (GameObject* root : scene->rootObjects()) FindRoots(*root, out);
  }
  // The sort must be stable: canvases with equal sortingOrder keep the order in which they were
  // collected.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void UiCanvasBuilder::Build(const Canvas& canvas, UiDrawList& out, UiTextLayer* text) {
  Visit(canvas.gameObject(), canvas, out, text);
}

}  // namespace bw
