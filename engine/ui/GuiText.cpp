/*
 * Start builds a child canvas holding one text line, and LateUpdate copies the public fields onto
 * that line each frame, so they can be set directly.
 */
#include "engine/ui/GuiText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw {

void GuiText::Start() {
  GameObject& overlay = world().CreateGameObject(gameObject().name + " overlay", &transform());
  overlay.AddComponent<Canvas>().sortingOrder = kOverlayOrder;
  overlay.AddComponent<RectTransform>();
  GameObject& line = world().CreateGameObject("Text", &overlay.transform());
  auto& rect = line.AddComponent<RectTransform>();
  rect.pivot = {0.f, 0.f};
  rect.sizeDelta = {480.f, 40.f};
  auto& drawn = line.AddComponent<Text>();
  drawn.horizontalOverflow = HorizontalWrapMode::Overflow;
  label_ = &drawn;
  LateUpdate();
}

void GuiText::LateUpdate() {
  Text* drawn = label_.get();
  if (!drawn) return;
  drawn->text = text;
  drawn->fontSize = fontSize;
  drawn->color = color;
  if (auto* rect = drawn->GetComponent<RectTransform>()) {
    const Vector3 at = transform().position();
    // Set before SetAnchoredPosition, which measures from the anchors. A position of (0.5, 1) puts
    // the line's bottom-left corner at the top centre, before the offset.
    rect->anchorMin = rect->anchorMax = {mathf::Clamp01(at.x), mathf::Clamp01(at.y)};
    rect->SetAnchoredPosition(pixelOffset);
  }
}

}  // namespace bw
