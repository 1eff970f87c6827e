/*
 * Turns pointer presses into a smoothed 0 to 1 input: the pointer handlers only set a flag, and
 * the frame update moves the value. The pedal registry holds the control from enable to disable.
 */
#include "vehicle/ZVC_UIController.h"

#include "engine/core/World.h"
#include "vehicle/ZVC_PedalRegistry.h"

namespace bw::vehicle {

void ZVC_UIController::Awake() { ZVC_PedalRegistry::Instance(world()); }

void ZVC_UIController::OnEnable() { ZVC_PedalRegistry::Instance(world()).Register(*this); }

void ZVC_UIController::OnDisable() {
  // A hidden pedal must not stay pressed: its pointer-up would never arrive.
  pressing = false;
  input = 0.f;
  ZVC_PedalRegistry::Instance(world()).Unregister(*this);
}

void ZVC_UIController::Update() {
  const float dt = world().time().deltaTime();
  // At the default rate of 5, a full press takes 0.2 s.
  input = pressing ? mathf::MoveTowards(input, 1.f, dt * sensitivity) : mathf::MoveTowards(input, 0.f, dt * gravity);
}

void ZVC_UIController::OnPointerDown(const PointerEventData&) { pressing = true; }

void ZVC_UIController::OnPointerUp(const PointerEventData&) { pressing = false; }

}  // namespace bw::vehicle
