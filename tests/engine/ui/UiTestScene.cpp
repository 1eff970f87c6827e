/*
 * Builds the world, canvases and elements the UI tests share. Elements are pinned to their
 * parent's corner, so tests can work in plain pixel rectangles.
 */
#include "tests/engine/ui/UiTestScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace bw::test {

// `canvas` is created through `world`, so `world` must stay declared before it in the class.
UiTestScene::UiTestScene() : canvas(AddCanvas("Canvas")) {}

GameObject& UiTestScene::AddCanvas(const std::string& name, int sortingOrder) {
  GameObject& obj = world.CreateGameObject(name);
  auto& c = obj.AddComponent<Canvas>();
  c.referenceResolution = kCanvasSize;
  c.sortingOrder = sortingOrder;
  obj.AddComponent<RectTransform>();
  return obj;
}

GameObject& UiTestScene::AddElement(GameObject& parent, const std::string& name, Rect rect) {
  GameObject& obj = world.CreateGameObject(name, &parent.transform());
  auto& rt = obj.AddComponent<RectTransform>();
  // With anchors and pivot at the corner, position and size are the rectangle itself: {60, 0, 40,
  // 40} in a parent at x 10 starts at x 70 on the canvas.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.sizeDelta = {rect.width, rect.height};
  rt.SetAnchoredPosition({rect.x, rect.y});
  return obj;
}

Button& UiTestScene::AddButton(GameObject& parent, const std::string& name, Rect rect) {
  GameObject& obj = AddElement(parent, name, rect);
  obj.AddComponent<Image>();
  return obj.AddComponent<Button>();
}

}  // namespace bw::test
