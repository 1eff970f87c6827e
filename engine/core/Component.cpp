/*
 * Implements the part of a component that leans on its owner: lookups are forwarded to the game
 * object, routines to the world. SetEnabled keeps OnEnable and OnDisable paired through
 * onEnableCalled_. The forwarding calls need an owner, while the state checks and StartCoroutine
 * cope without one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name; }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The new value is kept even here, but no lifecycle method runs.
  if (!owner_ || !owner_->scene().live() || !owner_->activeInHierarchy() || destroyed_) return;
  if (on) {
    if (!awoken_) world().Awaken(*this);
    if (!onEnableCalled_) {
      // Set before the call, so if OnEnable disables the component again, the nested SetEnabled
      // finds the flag and runs OnDisable.
      onEnableCalled_ = true;
      OnEnable();
    }
  } else if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // As in the engine, an inactive object cannot start routines.
  if (!owner_) return {};
  // Only the object's state counts: a disabled component on an active object can still start
  // routines.
  if (!owner_->activeInHierarchy() || destroyed_) {
    world().log().Error("Coroutine couldn't be started because the game object '" + owner_->name +
                        "' is inactive!");
    return {};
  }
  return world().StartRoutine(*this, std::move(routine));
}

void Component::StopAllCoroutines() { world().StopRoutines(*this); }

}  // namespace bw
