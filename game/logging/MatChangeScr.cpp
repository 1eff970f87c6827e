/*
 * Start takes the renderer's own material copies, Update eases their alpha down each frame, and
 * the Restore coroutine ends it by giving the shared materials back and removing this component.
 * The tree itself stays.
 */
#include "game/logging/MatChangeScr.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace bw::game {

void MatChangeScr::Start() {
  MeshRenderer* renderer = GetComponent<MeshRenderer>();
  if (!renderer) {
    world().Destroy(*this);
    return;
  }
  renderer_ = renderer;
  // Must be read before materials(), which puts the renderer on its own copies.
  shared_ = renderer->sharedMaterials();
  faded_ = renderer->materials();
  StabilMaterial = TempMaterial = faded_.empty() ? nullptr : faded_.front();
  if (TempMaterial) renderer->SetMaterial(TempMaterial);
  TS = 1.f;
  StartCoroutine(Restore());
}

void MatChangeScr::SetAlpha(float alpha) {
  for (const std::shared_ptr<Material>& m : faded_) {
    if (!m) continue;
    Color c = m->color();
    c.a = alpha;
    m->SetColor(c);
  }
}

void MatChangeScr::Update() {
  // A 0.02 s frame covers a tenth of the gap, so 1 becomes 0.92. The cap at 1 stops frames longer
  // than 0.2 s from overshooting.
  TS += (kFaintAlpha - TS) * std::min(1.f, world().time().deltaTime() * kFadeSharpness);
  SetAlpha(TS);
}

Routine MatChangeScr::Restore() {
  co_await WaitSeconds{kSeconds};
  SetAlpha(1.f);
  if (MeshRenderer* renderer = renderer_.get()) renderer->SetSharedMaterials(shared_);
  gameObject().layer = 0;
  world().Destroy(*this);
}

}  // namespace bw::game
