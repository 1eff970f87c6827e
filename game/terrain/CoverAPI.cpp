#include "game/terrain/CoverAPI.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace bw::game {

void CoverAPI::Start() {
  if (autoStart) startCover = true;
}

void CoverAPI::Update() {
  if (!startCover) return;
  currentCover = kFullCover * t;
  if (t <= 1) {
    // A cover time of 0 or less (odd data) covers at once rather than dividing by it.
    t += coverTime > 0 ? world().time().deltaTime() / coverTime : 2.f;
    SetSnow(currentCover);
  } else {
    startCover = false;
  }
}

void CoverAPI::SetSnow(float value) {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer || renderer->sharedMaterials().empty()) {
    // An undrawn world has no renderers at all; only a drawn one missing its material is odd.
    if (!complained_ && world().FindService<Renderer>()) world().log().Warning("CoverAPI on '" + name() + "' has no material to snow on.");
    complained_ = true;
    return;
  }
  if (std::isfinite(value)) renderer->material().SetFloat("_SnowAmount", value);
}

void CoverAPI::SetColor(Color color) {
  if (auto* renderer = GetComponent<MeshRenderer>(); renderer && !renderer->sharedMaterials().empty())
    renderer->material().SetColor("_SnowColor", color);
}

}  // namespace bw::game
