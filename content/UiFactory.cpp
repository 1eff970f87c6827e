/*
 * Assembles UI objects in one scene, each helper building on a simpler one: Element makes the
 * placed rectangle, Panel and Label add a graphic to it, and TextButton joins a Panel with a
 * Label. Callers get references back for further setup.
 */
#include "content/UiFactory.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace bw::content {

GameObject& UiFactory::Canvas(const std::string& name) {
  GameObject& obj = scene_.CreateGameObject(name);
  obj.AddComponent<bw::Canvas>();
  auto& rect = obj.AddComponent<RectTransform>();
  // Anchors on opposite corners with no extra size stretch the rectangle over the whole area.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return obj;
}

GameObject& UiFactory::Element(Transform& parent, const std::string& name, const UiPlace& place) {
  GameObject& obj = scene_.CreateGameObject(name, &parent);
  auto& rect = obj.AddComponent<RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.sizeDelta = place.size;
  rect.SetAnchoredPosition(place.position);
  return obj;
}

GameObject& UiFactory::Panel(Transform& parent, const std::string& name, const UiPlace& place,
                             Color color) {
  GameObject& obj = Element(parent, name, place);
  obj.AddComponent<Image>().color = color;
  return obj;
}

Text& UiFactory::Label(Transform& parent, const std::string& name, const UiPlace& place,
                       const std::string& text, int fontSize) {
  GameObject& obj = Element(parent, name, place);
  auto& label = obj.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = TextAnchor::MiddleCenter;
  return label;
}

Button& UiFactory::TextButton(Transform& parent, const std::string& name, const UiPlace& place,
                              const std::string& caption, std::function<void()> onClick) {
  GameObject& obj = Panel(parent, name, place, Color(0.16f, 0.22f, 0.14f, 0.92f));
  auto& button = obj.AddComponent<Button>();
  // An empty function is not registered, so a button can be made first and wired later through the
  // returned reference.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  Text& label = Label(obj.transform(), name + "Label", UiPlace::Stretch(), caption, 26);
  label.bold = true;
  // The label covers the whole button, so it stays out of raycasts and leaves pointer hits to the
  // panel beneath.
  label.raycastTarget = false;
  return button;
}

Image& UiFactory::FillBar(Transform& parent, const std::string& name, const UiPlace& place, Color color) {
  GameObject& obj = Element(parent, name, place);
  auto& bar = obj.AddComponent<Image>();
  bar.color = color;
  // The filled type makes the amount below decide how much of the width is drawn; the bar begins
  // empty.
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.f);
  return bar;
}

}  // namespace bw::content
