#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bw {
class Component;
class GameObject;
class Transform;
}  // namespace bw

namespace bw::game {

// A copy of a pointing-hand template (an ImlecKaydirici on a UI image) sliding from `start` to
// `target`. It is copied at the origin, scaled to `scale` locally under `scaleUnder`, then kept
// where that put it under `target`'s parent and moved onto `start`, so its size on screen follows
// the points' panel rather than the canvas. Null, with one error line naming `owner`, when the
// template or a point is missing.
GameObject* MakeHandHint(const Component& owner, const Ref<GameObject>& hint, const Ref<Transform>& start,
                         const Ref<Transform>& target, Transform* scaleUnder, Vector3 scale);

}  // namespace bw::game
