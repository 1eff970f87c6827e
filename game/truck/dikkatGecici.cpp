/*
 * Start stores the base scale and Update swells from it until timer drops below 0; yap then keeps
 * further updates from touching the restored scale.
 */
#include "game/truck/dikkatGecici.h"

#include "engine/core/World.h"
#include "game/common/PingPong.h"

namespace bw::game {

void dikkatGecici::Start() {
  sp = transform().localScale();
  x = sp.x, y = sp.y, z = sp.z;
}

void dikkatGecici::Update() {
  if (yap) return;
  timer -= world().time().deltaTime();
  if (timer >= 0.f) {
    const float t = kPace * world().time().time();
    transform().SetLocalScale(Swollen({x, y, z}, t, kSwell));
    return;
  }
  transform().SetLocalScale(sp);
  yap = true;
  world().Destroy(*this);
}

}  // namespace bw::game
