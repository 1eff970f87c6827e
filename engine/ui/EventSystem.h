#pragma once

#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRaycaster.h"

namespace bw {

class GameObject;
class World;
struct PointerEvent;

// Routes this frame's pointer events to the PointerHandler components of UI elements. Each
// pointer (mouse, or one touch finger) keeps the object it went down on until it goes up, so
// several fingers can hold several controls at once.
class EventSystem {
 public:
  explicit EventSystem(World& world);

  // Call once per frame, after the input snapshot.
  void Process();

  // The object a pointer is holding down, or null.
  GameObject* pressedObject(int pointerId) const;

  // For automation, which operates controls by name: these send straight to the object's own
  // handlers, without hit-testing, at the centre of its rectangle.
  static void PointerDownOn(GameObject& target, int pointerId);
  static void PointerUpOn(GameObject& target, int pointerId);
  // A whole tap: down, up, click.
  static void ClickOn(GameObject& target);

 private:
  struct PointerState {
    Ref<GameObject> pressed;
    Vector2 position;
  };

  void Down(const PointerEvent& e);
  void Move(const PointerEvent& e);
  void Up(const PointerEvent& e);
  // The element under the position, or its nearest ancestor that handles pointers: a press on a
  // button's label belongs to the button.
  GameObject* HandlerAt(Vector2 position) const;

  World& world_;
  UiRaycaster raycaster_;
  std::unordered_map<int, PointerState> pointers_;
};

}  // namespace bw
