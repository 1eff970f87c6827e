/*
 * Plays the axle break as one timed coroutine, started once by the truck's own body entering the
 * trigger. The wheels and the drive go in the same step as the crash sound, and the later steps
 * follow at times counted from the crash. Each wait is the difference between two of those times,
 * so the constants must stay in ascending order. The truck is checked again after a wait before it
 * is touched, as it may be gone by then.
 */
#include "game/story/l2s6zilboz.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneError.h"
#include "game/story/StoryEvents.h"
#include "game/story/StoryVoice.h"
#include "game/terrain/ZVC_WheelCollider.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::game {

void l2s6zilboz::Start() {
  audio_ = GetComponent<AudioSource>();
  if (!carc) SceneError(*this, "l2s6zilboz has no truck (carc); the axle never breaks");
  if (!audio_) SceneWarning(*this, "l2s6zilboz has no AudioSource; the axle breaks silently");
}

void l2s6zilboz::OnTriggerEnter(Collider& other) {
  if (once || !carc || &other.gameObject() != &carc->gameObject()) return;
  once = true;
  StartCoroutine(Collapse());
}

Routine l2s6zilboz::Collapse() {
  if (audio_ && crashSound) audio_->PlayOneShot(crashSound);
  if (carc) {
    BreakRearWheels();
    // The controls still answer until the next step, but with no torque behind them.
    carc->engineTorque = 0.f;
  }
  co_await WaitSeconds{kControlsGoAt};
  if (carc) carc->canControl = false;
  // 4 - 2 = 2 s more here, then 1 s to the line and 4 s to the next event, 9 s in all.
  co_await WaitSeconds{kSettlesAt - kControlsGoAt};
  if (carc)
    if (Rigidbody* body = carc->rigid()) body->SetKinematic(true);
  co_await WaitSeconds{kLineAt - kSettlesAt};
  Speak(world(), Voice::Remza, kLine);
  co_await WaitSeconds{kNextAt - kLineAt};
  ActivateFirstChild(*this);
}

void l2s6zilboz::BreakRearWheels() {
  const ZVC_CarControllerV3& truck = *carc;
  auto extra = [&](size_t i) {
    // A truck with fewer than two extra rear wheels gives null here, which ends up in the warning
    // instead of a read past the end.
    return i < truck.ExtraRearWheelsCollider.size() ? truck.ExtraRearWheelsCollider[i].get() : nullptr;
  };
  const struct {
    const char* name;
    vehicle::ZVC_Wheel* wheel;
  } wheels[] = {{"rear right", truck.RearRightWheelCollider.get()},
                {"rear left", truck.RearLeftWheelCollider.get()},
                {"first extra rear", extra(0)},
                {"second extra rear", extra(1)}};
  std::string missing;
  for (const auto& a : wheels) {
    if (!a.wheel) {
      missing += missing.empty() ? a.name : std::string(", ") + a.name;
      continue;
    }
    a.wheel->camber = kCamber;
    if (a.wheel->wheelCollider) a.wheel->wheelCollider->radius = kBrokenRadius;
    // A mud wheel grows back to its own size out of the mud: the hub is its size now.
    if (auto* mud = dynamic_cast<ZVC_WheelCollider*>(a.wheel)) {
      mud->startRadius = kBrokenRadius;
      mud->MudRadius = kBrokenRadius / ZVC_WheelCollider::kMudRadiusDivisor;
    }
  }
  if (!missing.empty()) SceneWarning(*this, "the truck has no " + missing + " wheel; the rest break");
}

}  // namespace bw::game
