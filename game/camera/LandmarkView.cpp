/*
 * Runs a one-time look on a countdown: the player's entry fills left_ and switches the camera's
 * object on, Update runs the time off, and OnDisable ends it early.
 */
#include "game/camera/LandmarkView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"

namespace bw::game {

void LandmarkView::OnTriggerEnter(Collider& other) {
  if (once || !other.gameObject().CompareTag(tags::kPlayer)) return;
  // Set before the camera is checked, so a zone without one warns once, not at each entry. Zero or
  // negative seconds also use up the look.
  once = true;
  if (!view) {
    SceneWarning(*this, "the landmark view has no camera to show");
    return;
  }
  left_ = seconds > 0.f ? seconds : 0.f;
  if (left_ > 0.f) world().log().Info("landmark view: " + view->name());
  Show(left_ > 0.f);
}

void LandmarkView::Update() {
  if (left_ <= 0.f) return;
  left_ -= world().time().deltaTime();
  if (left_ <= 0.f) Show(false);
}

// Leaving the level or switching the zone off mid-look must not strand the screen on it.
void LandmarkView::OnDisable() {
  if (left_ > 0.f) Show(false);
  left_ = 0.f;
}

void LandmarkView::Show(bool on) {
  if (Camera* camera = view.get()) camera->gameObject().SetActive(on);
}

}  // namespace bw::game
