/*
 * Copies the template crow onto the first perch and hands it the full perch list.
 */
#include "game/ambient/CrowSpawner.h"

#include "engine/core/World.h"
#include "game/ambient/CrowHops.h"
#include "game/common/SceneError.h"

namespace bw::game {

void CrowSpawner::Start() {
  if (!crow || perches.empty() || !perches.front()) {
    SceneError(*this, "a crow needs its template and a first perch");
    return;
  }
  // CrowHops starts with perch_ at 0, so the bird has to begin at the front perch.
  const Transform& first = *perches.front();
  GameObject& bird = world().Instantiate(*crow, first.position(), first.rotation());
  bird.SetActive(true);
  if (auto* hops = bird.GetComponent<CrowHops>()) hops->perches = perches;
}

}  // namespace bw::game
