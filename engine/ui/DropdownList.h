#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace bw {

class Dropdown;
class GameObject;
class Image;

// A dropdown's open list, on an object named "Dropdown List" with one entry per option ("Item 0",
// "Item 1", ...; each a Button, so automation can press one by name). Behind it lies a
// full-screen "Dropdown Blocker" that swallows a press outside the list and closes it. Both are
// made from the dropdown's options when it opens, as the last children of the canvas root, and
// kept last while open, so they are drawn, and hit, above everything else on the canvas; closing
// destroys them. While open, Up/Down (the pad's D-pad) move a highlight, Enter/Space (the pad's
// A) pick it and Escape (B) closes.
class DropdownList : public ComponentOf<DropdownList> {
 public:
  ~DropdownList() override;

  // Null, after a log line, when the dropdown is on no canvas or has no rectangle to open from.
  static DropdownList* Open(Dropdown& owner);
  void Close();

  const Ref<Dropdown>& owner() const { return owner_; }
  int highlighted() const { return highlighted_; }
  // Clamped to the entries.
  void Highlight(int index);
  // Closes the list and sets the dropdown's value, which notifies only if it changed.
  void Pick(int index);

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Build(Rect anchor, Vector2 canvasSize);
  void Paint();

  Ref<Dropdown> owner_;
  Ref<GameObject> blocker_;
  std::vector<Ref<Image>> items_;
  int highlighted_ = 0;
};

}  // namespace bw
