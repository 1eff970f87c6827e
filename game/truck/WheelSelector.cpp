/*
 * Start counts the wheels and then runs WheelPick, so the truck, the driver and the text begin in
 * step with the slider. The count has to come first, because ChangeCekerText builds its text from
 * it.
 */
#include "game/truck/WheelSelector.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/common/RandomOneShot.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/publisher/QPADManager.h"
#include "game/truck/IKControl.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "game/truck/dikkatGecici.h"

namespace bw::game {

void WheelSelector::Start() {
  ZVC_CarControllerV3* truck = PlayerTruck(world());
  if (!truck) SceneError(*this, "no truck tagged Player; the drive-mode switch drives nothing");
  if (!mys) SceneError(*this, "WheelSelector has no slider (mys); the drive mode stays normal");
  if (clicksounds.empty()) SceneError(*this, "WheelSelector has no clicksounds; the switch clicks silently");
  // Four wheels plus the extra rear ones: two extras give 6. With no truck the count is 4, and the
  // text reads 2x4 or 4x4.
  tc = (truck ? static_cast<int>(truck->ExtraRearWheelsCollider.size()) : 0) + 4;
  WheelPick();
}

void WheelSelector::WheelPick() {
  QPADManager::ShowADOnPlay(world());
  PlayRandomOneShot(*this, clicksounds);
  if (ZVC_CarControllerV3* truck = PlayerTruck(world())) truck->ChangeWheel(SliderValue());
  if (GameObject* driver = world().FindWithTag(tags::kDriver))
    if (auto* ik = driver->GetComponent<IKControl>()) ik->ChangeGear();
  ChangeCekerText();
  if (Tutorial) {
    if (GameObject* hint = world().Find(kTutorialHint)) hint->SetActive(false);
    Tutorial = false;
  }
}

void WheelSelector::ChangeCekerText() {
  if (!ckct) return;
  PulseText();
  const std::string wheels = std::to_string(tc);
  if (SliderValue() == 0) {
    ckct->text = "2x" + wheels;
    ckct->color = Color(0.f, 1.f, 0.f);
  } else {
    ckct->text = wheels + "x" + wheels;
    ckct->color = Color::red();
  }
  // Assigning a colour replaces its alpha too, so the opacity is set last.
  ckct->color.a = kTextOpacity;
}

// Rounds down, so 0.9 is still normal drive.
int WheelSelector::SliderValue() const { return mys ? static_cast<int>(std::floor(mys->value())) : 0; }

void WheelSelector::PulseText() {
  // A pulse that has just ended is on its way out; a fresh one takes over.
  dikkatGecici* pulse = ckct->GetComponent<dikkatGecici>();
  // An ended pulse returns early from its Update, so raising its timer would show nothing.
  if (pulse && !pulse->yap)
    pulse->timer = kProlongedPulse;
  else
    ckct->gameObject().AddComponent<dikkatGecici>();
}

}  // namespace bw::game
