/*
 * Fits a canvas to the screen's shape, and scrolls a texture. Scaler's Start and Update both go
 * through Apply, which remembers the last size and does nothing until it changes.
 */
#include "game/ambient/Scaler.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/common/SceneError.h"

namespace bw::game {

float Scaler::MatchFor(int width, int height) {
  // Whole-number division: 1920 by 1080 gives 1 and fits by width, 2400 by 1080 gives 2 and fits
  // by height. A height of zero counts as narrow.
  const int ratio = height > 0 ? width / height : 0;
  return ratio >= 2 ? 1.f : 0.f;
}

void Scaler::Start() {
  if (!mysc) mysc = GetComponent<CanvasScaler>();
  if (!mysc) {
    SceneWarning(*this, "Scaler has no canvas scaler to set");
    return;
  }
  Apply();
}

void Scaler::Update() {
  if (mysc) Apply();
}

void Scaler::Apply() {
  // Without a window (a headless run) the screen counts as having no height.
  const Renderer* renderer = world().FindService<Renderer>();
  const Vector2 screen = renderer ? renderer->screenSize() : Vector2{};
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (CanvasScaler* scaler = mysc.get()) scaler->matchWidthOrHeight = MatchFor(width, height);
}

void ScrollUV::Update() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  const float t = world().time().time();
  // Worked out from total game time, not added up, so renderers with equal speeds stay in step.
  renderer->material().SetMainTextureOffset({t * scrollSpeed_X, t * scrollSpeed_Y});
}

}  // namespace bw::game
