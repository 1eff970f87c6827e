#include "game/truck/EngineCooler.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneNames.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

void EngineCooler::OnTriggerEnter(Collider& other) {
  // A truck with several colliders enters once.
  if (once || !other.gameObject().CompareTag(tags::kPlayer)) return;
  mc = other.GetComponent<ZVC_CarControllerV3>();
  once = true;
}

void EngineCooler::OnTriggerExit(Collider& other) {
  if (once && other.gameObject().CompareTag(tags::kPlayer)) once = false;
}

void EngineCooler::Update() {
  // The last step may end a little below the floor.
  if (once && mc && mc->EngineHeat > kFloor) mc->EngineHeat -= kRate * world().time().deltaTime();
}

}  // namespace bw::game
