/*
 * Reads the marker once, at start, and hands its parent-relative position to the body, so moving
 * the marker later has no effect here.
 */
#include "game/truck/CenterofMess.h"

#include "engine/physics/Rigidbody.h"
#include "game/common/SceneError.h"

namespace bw::game {

void CenterofMess::Start() {
  auto* body = GetComponent<Rigidbody>();
  if (!body) return SceneError(*this, "CenterofMess has no Rigidbody on its object");
  if (!Com) return SceneError(*this, "CenterofMess has no Com marker; the centre of mass stays where it was");
  body->SetCenterOfMass(Com->localPosition());
}

}  // namespace bw::game
