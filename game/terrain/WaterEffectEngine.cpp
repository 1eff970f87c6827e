/*
 * Runs two screen effects from flags that others set: Water makes Rain spawn drops at random
 * pauses, and Mud makes Splash show a mud image. Muddy splits the splash into two phases, fading
 * in while it is set and wiping away once MudTimer has run out. Splash itself clears Mud when the
 * wipe is done, which stops further calls.
 */
#include "game/terrain/WaterEffectEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneNames.h"

namespace bw::game {

bool WaterEffectEngine::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  if (name != messages::kSetWater) return false;
  Water = MessageInt(arg) != 0;
  return true;
}

void WaterEffectEngine::Update() {
  const float dt = world().time().deltaTime();
  if (Water) Rain(dt);
  if (Mud) Splash(dt);
}

void WaterEffectEngine::Rain(float dt) {
  if (Timer <= 0) {
    // Timer holds the pause until the next drop; at a density of 2 it is at most 1.5 seconds.
    InstantiateDrop();
    // A density of 0 or less (odd data) rains at the slowest pace rather than dividing by it.
    Timer = world().random().Range(0.f, kMaxPause) / (Density > 0 ? Density : 1.f);
  } else {
    Timer -= dt;
  }
}

void WaterEffectEngine::InstantiateDrop() {
  if (!RainCanvas || !RainObj) {
    if (!complainedRain_) world().log().Error("WaterEffectEngine on '" + name() + "' has no RainCanvas or RainObj; no drops.");
    complainedRain_ = true;
    return;
  }
  Vector2 size{0, 0};
  if (auto* rect = RainCanvas->gameObject().GetComponent<RectTransform>()) {
    const Rect r = rect->CanvasRect();
    size = {r.width, r.height};
  }
  const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  // Places are taken about the middle: a width of 800 gives x from -400 up to 400.
  const int x = world().random().Range(-w / 2, w / 2), y = world().random().Range(-h / 2, h / 2);
  GameObject& drop = world().Instantiate(*RainObj, RainCanvas.get());
  drop.SetActive(true);
  drop.transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.f});
  ++drops;
}

void WaterEffectEngine::Splash(float dt) {
  MudTimer -= dt;
  if (MudTimer <= 0) Muddy = false;
  if (!MudSplash) {
    if (!complainedSplash_) world().log().Warning("WaterEffectEngine on '" + name() + "' has no MudSplash image.");
    complainedSplash_ = true;
    // Without an image there is nothing to wipe, so Mud ends as soon as the timer does.
    if (!Muddy) Mud = false;
    return;
  }
  if (!Muddy) {
    // The fill loses dt each frame, so a full image is gone after about one second.
    if (MudSplash->fillAmount() > 0) MudSplash->SetFillAmount(MudSplash->fillAmount() - dt);
    if (MudSplash->fillAmount() <= 0) {
      Mud = false;
      mudAlpha = 0;
    }
    return;
  }
  MudSplash->SetFillAmount(1);
  // mudAlpha returns to 0 only when a wipe finishes, so mud met during a wipe goes on from the
  // alpha already reached.
  if (mudAlpha < 1) mudAlpha = std::min(1.f, mudAlpha + dt / kFadeIn);
  MudSplash->color.a = mudAlpha;
}

}  // namespace bw::game
