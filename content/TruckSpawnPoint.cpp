/*
 * At Start, sets the gear slider if a knob position is given, then puts the truck's root at this
 * object's pose and its rigidbodies at rest there. Without a tagged truck only the slider is
 * touched.
 */
#include "content/TruckSpawnPoint.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"

namespace bw::content {

void TruckSpawnPoint::Start() {
  if (knob != kKnobAsItIs) {
    GameObject* obj = world().Find(game::names::kGearSlider);
    if (auto* slider = obj ? obj->GetComponent<Slider>() : nullptr)
      slider->SetValue(static_cast<float>(knob));
    else
      game::SceneWarning(*this, "no gear knob (\"GearSlider\") to set; the truck starts as the cockpit has it");
  }
  GameObject* truck = world().FindWithTag(game::tags::kPlayer);
  if (!truck) return;
  // The trailer rides as a child of the truck, so moving the root carries it along.
  Transform& t = truck->transform();
  t.SetPositionAndRotation(transform().position(), transform().rotation());
  // Runs after the root has moved, since each body copies the world pose its own transform has by
  // then.
  for (Rigidbody* body : truck->GetComponentsInChildren<Rigidbody>()) {
    body->SetPosition(body->transform().position());
    body->SetRotation(body->transform().rotation());
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
}

}  // namespace bw::content
