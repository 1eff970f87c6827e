/*
 * Turns contact with tagged surfaces into timed pushes. Trigger entry stores the surface, mud for
 * a wheel or water for the truck body, and LateUpdate calls that surface's ApplyMud when the timer
 * has run down. The body flag chooses the collider, the tag and the surface, so it must be set
 * before Start.
 */
#include "game/terrain/WheelMudder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/common/SceneNames.h"
#include "game/terrain/VertexEditWater.h"
#include "game/terrain/VertexEditer.h"

namespace bw::game {

void WheelMudder::Start() {
  performance = 0.3f;
  if (body)
    mycol = GetComponent<BoxCollider>();
  else
    myc = GetComponent<WheelCollider>();
}

void WheelMudder::OnTriggerEnter(Collider& other) {
  GameObject& obj = other.gameObject();
  if (!body && obj.CompareTag(tags::kWheel)) {
    vrt = obj.GetComponent<VertexEditer>();
    // Drag follows the tag alone, here and on exit, so what is added is also taken off. Wheels add
    // up: two in mud make 0.5.
    ChangeTruckDrag(kMudDrag);
  } else if (body && obj.CompareTag(tags::kWater)) {
    auto* water = obj.GetComponent<VertexEditWater>();
    if (water && water != wtr.get()) wtr = water;
  }
}

void WheelMudder::OnTriggerExit(Collider& other) {
  if (!body && other.gameObject().CompareTag(tags::kWheel)) ChangeTruckDrag(-kMudDrag);
}

void WheelMudder::ChangeTruckDrag(float delta) {
  if (auto* truck = transform().root().gameObject().GetComponent<Rigidbody>()) truck->SetDrag(truck->drag() + delta);
}

void WheelMudder::LateUpdate() {
  const float dt = world().time().deltaTime();
  if (timer <= 0 && vrt && !body) {
    // Only the upper end is capped, so a wheel turning backwards passes its negative rpm.
    rpm = std::min(myc ? myc->rpm() : 0.f, kMaxPushRpm);
    // With no wheel collider the radius is 0, and the mud is pressed to the height of the wheel's
    // centre.
    vrt->ApplyMud(transform(), rpm, performance, myc ? myc->radius : 0.f);
    timer = performance;
  } else {
    timer -= dt;
  }
  if (!body) return;
  if (timer <= 0 && wtr) {
    wtr->ApplyMud(transform(), kMaxPushRpm, performance, mycol.get());
    timer = performance;
  } else {
    timer -= dt;
  }
}

}  // namespace bw::game
