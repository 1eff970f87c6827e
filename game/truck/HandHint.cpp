/*
 * Builds a hand hint from a template: checks the references, copies the object, gives the copy its
 * two points, then sizes and places it. A template without the sliding component still yields a
 * copy, with a warning.
 */
#include "game/truck/HandHint.h"

#include "engine/core/World.h"
#include "game/common/SceneError.h"
#include "game/truck/ImlecKaydirici.h"

namespace bw::game {

GameObject* MakeHandHint(const Component& owner, const Ref<GameObject>& hint, const Ref<Transform>& start,
                         const Ref<Transform>& target, Transform* scaleUnder, Vector3 scale) {
  if (!hint || !start || !target) {
    SceneError(owner, "a hand hint needs its template and both points; it is not shown");
    return nullptr;
  }
  GameObject& copy = owner.world().Instantiate(*hint, Vector3::zero(), Quaternion::identity());
  if (auto* slide = copy.GetComponent<ImlecKaydirici>()) {
    slide->StartPoint = start;
    slide->TargetPoint = target;
  } else {
    SceneWarning(owner, "hand hint \"" + hint->name + "\" has no ImlecKaydirici; it stands still");
  }
  Transform& t = copy.transform();
  if (scaleUnder) t.SetParent(scaleUnder);
  // The scale must be set before the move to the points' panel; set afterwards, it would be
  // measured against that panel instead. With a null `scaleUnder` it applies under whatever parent
  // the fresh copy has.
  t.SetLocalScale(scale);
  t.SetParent(target->parent());
  t.SetPosition(start->position());
  // A template kept hidden in the scene would give a hidden copy.
  copy.SetActive(true);
  return &copy;
}

}  // namespace bw::game
