/*
 * Runs two independent steps of the lesson: Update waits for the gear knob to reach D, and the
 * trigger opens the drive-mode part once. Start locks three controls; the trigger unlocks ceker
 * alone, so the crane's button and winch stay locked.
 */
#include "game/story/tutroail_1.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/common/Visibility.h"
#include "game/flow/StageReport.h"
#include "game/truck/HandHint.h"
#include "game/story/TutorialSteps.h"
#include "game/truck/WheelSelector.h"

namespace bw::game {

void tutroail_1::Start() {
  SetInteractable(wrenchb, false);
  SetInteractable(wrench, false);
  SetInteractable(ceker, false);
  if (!Gear) SceneError(*this, "tutroail_1 has no Gear slider; the knob's hand never goes");
  gho = MakeHandHint(*this, Handlegear, GearStartPos, GearEndPos, GearStartPos.get(), Vector3::one());
}

void tutroail_1::Update() {
  // The hand doubles as the step's flag: once gho is null, the knob returning to D does not set
  // the pedal pulsing again.
  if (!gho || !Gear || Gear->value() != static_cast<float>(kKnobD)) return;
  world().Destroy(*gho);
  gho = nullptr;
  PulseGasPedal(world());
}

void tutroail_1::OnTriggerEnter(Collider& other) {
  if (once || !IsTruck(other)) return;
  once = true;
  Show(torqanlat, true);
  if (GameObject* shift = world().Find(names::kTorqShift))
    if (auto* selector = shift->GetComponent<WheelSelector>()) selector->Tutorial = true;
  SetInteractable(ceker, true);
  torqHint_ = MakeHandHint(*this, HandleTorq, torqtutostart, torqtutotarget, torqtutostart.get(), kTorqHintScale);
}

}  // namespace bw::game
