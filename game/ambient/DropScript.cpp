/*
 * Shows a randomly sized drop for a random time, then fades it out and destroys its object.
 */
#include "game/ambient/DropScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace bw::game {

bool DropScript::Step(float& timer, float& alpha, float dt) {
  if (timer > 0.f) {
    if (alpha < kShimmerTop)
      alpha += dt;
    else
      alpha = 1.f;
    timer -= dt;
    return true;
  }
  // Losing dt each frame, an alpha of 1 takes about one second to fade; false then tells Update to
  // destroy the drop.
  alpha -= dt;
  return alpha > 0.f;
}

void DropScript::Start() {
  Random& random = world().random();
  const float r = random.Range(0.8f, 1.4f);
  transform().SetLocalScale({r * 1.3f, r, 1.f});
  if (!iam) iam = GetComponent<Image>();
  Timer = static_cast<float>(random.Range(3, 6));
}

void DropScript::Update() {
  const bool lasting = Step(Timer, alpher, world().time().deltaTime());
  if (Image* image = iam.get()) image->color.a = alpher;
  if (!lasting) world().Destroy(gameObject());
}

}  // namespace bw::game
