/*
 * Walks the active scene and then the persistent one, carrying the best hit so far in a Best
 * passed by reference. A later hit replaces an earlier one of equal sorting order, so the
 * persistent scene wins ties. Scenes that are not live are skipped.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace bw {

namespace {

bool CatchesPointers(const GameObject& obj) {
  for (const Graphic* g : obj.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return true;
  for (const Selectable* s : obj.GetComponents<Selectable>())
    if (s->enabled()) return true;
  return false;
}

struct Best {
  GameObject* object = nullptr;
  int sortingOrder = 0;
};

// Depth-first in hierarchy order, so among equal sorting orders the last hit is drawn on top.
void Visit(GameObject& obj, Vector2 position, Best& best) {
  // An inactive object takes its whole subtree out of the search.
  if (!obj.activeInHierarchy()) return;
  if (const RectTransform* rt = obj.GetComponent<RectTransform>(); rt && CatchesPointers(obj)) {
    if (rt->ScreenRect(Canvas::LayoutSizeOf(obj)).Contains(position)) {
      const Canvas* canvas = Canvas::RootOf(obj);
      const int order = canvas ? canvas->sortingOrder : 0;
      // The null check lets a first hit with order -1 win, although Best starts at order 0.
      if (!best.object || order >= best.sortingOrder) best = {&obj, order};
    }
  }
  // Children are tried even when the parent was missed, since they may reach outside its
  // rectangle.
  for (Transform* child : obj.transform().children()) Visit(child->gameObject(), position, best);
}

}  // namespace

GameObject* UiRaycaster::TopmostAt(Vector2 position) const {
  Best best;
  for (Scene* scene : {&world_.activeScene(), &world_.persistentScene()}) {
    if (!scene->live()) continue;
    for (GameObject* root : scene->rootObjects()) Visit(*root, position, best);
  }
  return best.object;
}

}  // namespace bw
