#include "engine/ui/DropdownList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw {

namespace {

constexpr float kPadding = 4.f;     // between the list's edge and its entries
constexpr float kGap = 2.f;         // between neighbouring entries
constexpr float kMarkWidth = 6.f;   // the bar that marks the chosen option
constexpr float kTextInset = 16.f;  // from an entry's edges to its label
constexpr float kDefaultItemHeight = 44.f;
constexpr int kDefaultFontSize = 22;

struct Placement {
  Rect list;
  float itemHeight;
};

// Below the dropdown when the list fits there, above it when it fits there instead, otherwise
// held on the canvas on the side with more room; a list taller than the canvas squeezes its
// entries so that every one stays reachable.
Placement Place(Rect anchor, Vector2 canvas, int count, float itemHeight) {
  float height = static_cast<float>(count) * itemHeight + 2.f * kPadding;
  if (height > canvas.y) {
    itemHeight = (canvas.y - 2.f * kPadding) / static_cast<float>(count);
    height = canvas.y;
  }
  const float below = anchor.y, above = canvas.y - (anchor.y + anchor.height);
  float y = 0.f;
  if (height <= below)
    y = anchor.y - height;
  else if (height <= above)
    y = anchor.y + anchor.height;
  else
    y = below >= above ? 0.f : canvas.y - height;
  const float x = std::clamp(anchor.x, 0.f, std::max(0.f, canvas.x - anchor.width));
  return {{x, y, anchor.width, height}, itemHeight};
}

// A UI object under `parent`, pinned by its pivot at `position` from the anchor point.
RectTransform& AddRect(World& world, Transform& parent, const std::string& name, Vector2 anchorMin,
                       Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 position = {}) {
  GameObject& obj = world.CreateGameObject(name, &parent);
  auto& rt = obj.AddComponent<RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(position);
  return rt;
}

bool AnyKeyDown(const Input& input, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return input.GetKeyDown(k); });
}

}  // namespace

DropdownList::~DropdownList() = default;

DropdownList* DropdownList::Open(Dropdown& owner) {
  World& world = owner.world();
  Canvas* canvas = Canvas::RootOf(owner.gameObject());
  const RectTransform* anchor = owner.GetComponent<RectTransform>();
  if (!canvas || !anchor) {
    world.log().Warning("Dropdown '" + owner.name() + "' is not laid out on a canvas; its list cannot open");
    return nullptr;
  }
  Transform& root = canvas->transform();
  // Clear, but a raycast target: it catches every press that misses the list.
  RectTransform& blocker = AddRect(world, root, "Dropdown Blocker", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  blocker.gameObject().AddComponent<Image>().color = Color::clear();
  auto& list = AddRect(world, root, "Dropdown List", {0, 0}, {0, 0}, {0, 0}, {0, 0})
                   .gameObject()
                   .AddComponent<DropdownList>();
  list.owner_ = owner;
  list.blocker_ = blocker.gameObject();
  blocker.gameObject().AddComponent<Button>().onClick.AddListener(Ref<Object>(&list), [&list] {
    if (Dropdown* d = list.owner_.get())
      d->Hide();
    else
      list.Close();
  });
  list.Build(anchor->CanvasRect(), canvas->referenceResolution);
  return &list;
}

void DropdownList::Build(Rect anchor, Vector2 canvasSize) {
  const Dropdown& d = *owner_;
  const int count = static_cast<int>(d.options.size());
  float wantedHeight = d.itemHeight;
  if (!(std::isfinite(wantedHeight) && wantedHeight > 0.f)) {
    world().log().Warning("Dropdown '" + d.name() + "': itemHeight " + std::to_string(wantedHeight) +
                          " is not a height; using " + std::to_string(static_cast<int>(kDefaultItemHeight)));
    wantedHeight = kDefaultItemHeight;
  }
  const Placement place = Place(anchor, canvasSize, std::max(count, 1), wantedHeight);

  auto& rt = *GetComponent<RectTransform>();
  rt.sizeDelta = {place.list.width, place.list.height};
  rt.SetAnchoredPosition({place.list.x, place.list.y});
  gameObject().AddComponent<Image>().color = d.listColor;

  const Text* caption = d.captionText.get();
  const int fontSize = d.itemFontSize > 0 ? d.itemFontSize : caption ? caption->fontSize : kDefaultFontSize;
  const float h = place.itemHeight;
  for (int i = 0; i < count; ++i) {
    RectTransform& item = AddRect(world(), transform(), "Item " + std::to_string(i), {0, 1}, {0, 1}, {0, 1},
                                  {place.list.width - 2.f * kPadding, std::max(1.f, h - kGap)},
                                  {kPadding, -(kPadding + static_cast<float>(i) * h)});
    GameObject& obj = item.gameObject();
    items_.emplace_back(&obj.AddComponent<Image>());
    obj.AddComponent<Button>().onClick.AddListener(Ref<Object>(this), [this, i] { Pick(i); });

    if (i == d.value()) {
      GameObject& mark = AddRect(world(), item.transform(), "Mark", {0, 0}, {0, 1}, {0, 0.5f}, {kMarkWidth, 0})
                             .gameObject();
      auto& bar = mark.AddComponent<Image>();
      bar.color = d.itemTextColor;
      bar.raycastTarget = false;
    }
    auto& label = AddRect(world(), item.transform(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-2.f * kTextInset, 0})
                      .gameObject()
                      .AddComponent<Text>();
    label.text = d.options[static_cast<size_t>(i)];
    label.fontSize = fontSize;
    label.color = d.itemTextColor;
    label.alignment = TextAnchor::MiddleLeft;
    label.resizeTextForBestFit = true;  // a long option shrinks rather than spilling over its neighbours
    label.raycastTarget = false;
    if (caption) {
      label.font = caption->font;
      label.bold = caption->bold;
    }
  }
  highlighted_ = std::clamp(d.value(), 0, std::max(0, count - 1));
  Paint();
}

void DropdownList::Paint() {
  const Dropdown* d = owner_.get();
  if (!d) return;
  for (size_t i = 0; i < items_.size(); ++i) {
    Image* item = items_[i].get();
    if (!item) continue;
    const int index = static_cast<int>(i);
    item->color = index == highlighted_ ? d->itemHighlightColor
                  : index == d->value() ? d->itemSelectedColor
                                        : d->itemColor;
  }
}

void DropdownList::Highlight(int index) {
  highlighted_ = std::clamp(index, 0, std::max(0, static_cast<int>(items_.size()) - 1));
  Paint();
}

void DropdownList::Pick(int index) {
  const Ref<Dropdown> d = owner_;
  if (!d || !d->IsInteractable()) {
    Close();
    return;
  }
  // Closed first, so listeners of the change see the dropdown as it will stay.
  d->Hide();
  if (d) d->SetValue(index);
}

void DropdownList::Close() {
  if (GameObject* blocker = blocker_.get()) {
    blocker->SetActive(false);
    world().Destroy(*blocker);
  }
  // Switched off at once: the destruction waits for the frame's end, and until then the list
  // must neither catch presses nor be found by name.
  gameObject().SetActive(false);
  world().Destroy(gameObject());
}

void DropdownList::Update() {
  Dropdown* d = owner_.get();
  if (!d || !d->IsInteractable()) {
    Close();
    return;
  }
  const Input& input = world().input();
  if (AnyKeyDown(input, {"escape", "gamepad_b"})) {
    d->Hide();
    return;
  }
  // The pad's D-pad reaches the game as page up and down.
  if (AnyKeyDown(input, {"up", "pageup"})) Highlight(highlighted_ - 1);
  if (AnyKeyDown(input, {"down", "pagedown"})) Highlight(highlighted_ + 1);
  if (AnyKeyDown(input, {"return", "enter", "space", "gamepad_a"})) Pick(highlighted_);
}

// Whatever joins the canvas while the list is open goes beneath it.
void DropdownList::LateUpdate() {
  GameObject* blocker = blocker_.get();
  Transform* parent = transform().parent();
  if (!blocker || !parent) {
    Close();
    return;
  }
  const int last = parent->childCount() - 1;
  if (transform().GetSiblingIndex() == last && blocker->transform().GetSiblingIndex() == last - 1) return;
  blocker->transform().SetAsLastSibling();
  transform().SetAsLastSibling();
}

// Destroyed by other hands than Close (its canvas cleared), it takes the blocker along.
void DropdownList::OnDestroy() {
  if (GameObject* blocker = blocker_.get()) world().Destroy(*blocker);
}

}  // namespace bw
