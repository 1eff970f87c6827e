/*
 * Keeps a marker placed over its tree and passes a press on to the Hooker. Each Update projects
 * the tree's position to the canvas, then measures it from the hook point and destroys the marker
 * once it is out of bounds. Start looks up the canvas and hook point; without the hook point the
 * marker has no distance limit.
 */
#include "game/logging/Targetter.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/common/OnCanvas.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/logging/HookReach.h"
#include "game/logging/Hooker.h"
#include "game/publisher/QPADManager.h"

namespace bw::game {

void Targetter::Start() {
  CanvasRect = transform().root().gameObject().GetComponent<RectTransform>();
  if (GameObject* hook = world().FindWithTag(tags::kHookPoint)) truck = hook->transform();
}

void Targetter::Update() {
  // A tree swapped or felled while the search is open leaves its marker where it was, until the
  // search's markers are cleared.
  if (!WorldObject) return;
  const Vector3 tree = WorldObject->transform().position();
  FollowOnScreen(tree);
  if (truck && HookReach::Of(*truck, tree).MarkerLost()) world().Destroy(gameObject());
}

void Targetter::FollowOnScreen(Vector3 tree) {
  const Camera* cam = Camera::main(world());
  if (!cam || !UI_Element || !CanvasRect) return;
  // Viewport (0.75, 0.5) on a canvas 800 wide and 600 high becomes (200, 0), a quarter of the
  // width right of centre.
  const Vector3 view = cam->WorldToViewportPoint(tree);
  const Rect canvas = CanvasRect->CanvasRect();
  const float w = canvas.width, h = canvas.height;
  // Anchored at the canvas centre: viewport (0.5, 0.5) is (0, 0).
  UI_Element->SetAnchoredPosition({view.x * w - 0.5f * w, view.y * h - 0.5f * h});
}

void Targetter::Connect() {
  if (!WorldObject) {
    SceneWarning(*this, "its tree is gone; nothing to hook");
    return;
  }
  Hooker* hooker = OnCanvas<Hooker>(world());
  if (!hooker) {
    SceneWarning(*this, "no Hooker on \"Canvas\"; the tree cannot be hooked");
    return;
  }
  // The checks above return early, so ShowADOnPlay follows only when a tree was handed to the
  // Hooker.
  hooker->ConnectMe(*WorldObject);
  QPADManager::ShowADOnPlay(world());
}

}  // namespace bw::game
