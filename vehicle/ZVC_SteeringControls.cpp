/*
 * Matches the on-screen steering objects to the current method, at Start and again on each Update.
 */
#include "vehicle/ZVC_SteeringControls.h"

#include "engine/core/World.h"
#include "vehicle/ZVC_Settings.h"

namespace bw::vehicle {

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
  // Acting only on a difference spares SetActive a redundant call every frame.
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

}  // namespace

void ZVC_SteeringControls::Apply() {
  const ZVC_SteerMethod method = ZVC_Settings::Instance(world()).steerMethod();
  Show(wheel, method == ZVC_SteerMethod::Wheel);
  for (const Ref<GameObject>& button : buttons) Show(button, method == ZVC_SteerMethod::Buttons);
}

}  // namespace bw::vehicle
