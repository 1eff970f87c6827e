/*
 * Turns the frame's pointer events into calls on PointerHandler components. Process hands each
 * event by phase to Down, Move or Up, which share pointers_, a map from pointer id to the held
 * object and last position. Down picks the target by hit-testing; Move and Up then go to that
 * stored object wherever the pointer now is. The static methods skip both the hit-test and the
 * map, so pressedObject knows nothing of their presses.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace bw {

namespace {

using HandlerMethod = void (PointerHandler::*)(const PointerEventData&);

// A disabled handler does not count, so HandlerAt climbs past its object to the next ancestor with
// a live one.
bool HasHandler(const GameObject& obj) {
  for (Component* c : obj.GetComponents<Component>())
    if (dynamic_cast<PointerHandler*>(c) && c->isActiveAndEnabled()) return true;
  return false;
}

// Every live handler on the object, each checked again just before its call: an earlier handler
// may have disabled or destroyed it.
void Send(GameObject& target, const PointerEventData& data, HandlerMethod method) {
  // The list is complete before the first call, so a handler added by one of these calls misses
  // this event, and a destroyed one reads as null through its Ref.
  std::vector<Ref<Component>> handlers;
  for (Component* c : target.GetComponents<Component>())
    if (dynamic_cast<PointerHandler*>(c)) handlers.emplace_back(c);
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    (dynamic_cast<PointerHandler*>(c)->*method)(data);
  }
}

PointerEventData DataAtCentre(GameObject& target, int pointerId) {
  PointerEventData data;
  data.pointerId = pointerId;
  if (const RectTransform* rt = target.GetComponent<RectTransform>()) data.position = rt->CanvasRect().center();
  data.pressed = target;
  return data;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), raycaster_(world) {}

void EventSystem::Process() {
  for (const PointerEvent& e : world_.input().pointerEvents()) {
    switch (e.phase) {
      case PointerPhase::Down: Down(e); break;
      case PointerPhase::Move: Move(e); break;
      case PointerPhase::Up: Up(e); break;
    }
  }
}

GameObject* EventSystem::pressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.pressed.get();
}

GameObject* EventSystem::HandlerAt(Vector2 position) const {
  GameObject* hit = raycaster_.TopmostAt(position);
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (HasHandler(t->gameObject())) return &t->gameObject();
  return nullptr;
}

void EventSystem::Down(const PointerEvent& e) {
  PointerState& state = pointers_[e.id];
  // A down without an up (a lost release) must not leave the old control held for ever.
  if (GameObject* stale = state.pressed.get()) {
    PointerEventData release{e.id, e.position, {}, state.pressed};
    Send(*stale, release, &PointerHandler::OnPointerUp);
  }
  state.position = e.position;
  // Stored even when null: a press that began on nothing keeps holding nothing, so dragging it
  // onto a control sends that control no events.
  state.pressed = HandlerAt(e.position);
  if (GameObject* target = state.pressed.get())
    Send(*target, {e.id, e.position, {}, state.pressed}, &PointerHandler::OnPointerDown);
}

void EventSystem::Move(const PointerEvent& e) {
  PointerState& state = pointers_[e.id];
  // Measured before the stored position is overwritten: from (100, 50) to (108, 47) gives (8, -3).
  const Vector2 delta = e.position - state.position;
  state.position = e.position;
  if (GameObject* target = state.pressed.get())
    Send(*target, {e.id, e.position, delta, state.pressed}, &PointerHandler::OnDrag);
}

void EventSystem::Up(const PointerEvent& e) {
  auto it = pointers_.find(e.id);
  if (it == pointers_.end()) return;
  // Copied and erased before any handler runs, so pressedObject already answers null for this
  // pointer inside them and no iterator is used after they return.
  const PointerState state = it->second;
  pointers_.erase(it);
  GameObject* target = state.pressed.get();
  if (!target) return;
  const PointerEventData data{e.id, e.position, e.position - state.position, state.pressed};
  Send(*target, data, &PointerHandler::OnPointerUp);
  // The up handlers may have moved or destroyed things; look again before deciding on a click.
  if (state.pressed && HandlerAt(e.position) == state.pressed.get())
    Send(*state.pressed, data, &PointerHandler::OnPointerClick);
}

void EventSystem::PointerDownOn(GameObject& target, int pointerId) {
  Send(target, DataAtCentre(target, pointerId), &PointerHandler::OnPointerDown);
}

void EventSystem::PointerUpOn(GameObject& target, int pointerId) {
  Send(target, DataAtCentre(target, pointerId), &PointerHandler::OnPointerUp);
}

void EventSystem::ClickOn(GameObject& target) {
  const PointerEventData data = DataAtCentre(target, 0);
  // The Ref shows whether the object outlived the call before; the plain reference could not tell.
  Ref<GameObject> keep(target);
  Send(target, data, &PointerHandler::OnPointerDown);
  if (keep) Send(target, data, &PointerHandler::OnPointerUp);
  if (keep) Send(target, data, &PointerHandler::OnPointerClick);
}

}  // namespace bw
