#include "game/flow/FinishTallyOnShow.h"

#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"

namespace bw::game {

void FinishTallyOnShow::OnEnable() {
  if (GameObject* canvas = world().Find(names::kCanvas))
    if (auto* engine = canvas->GetComponent<GameEngine>()) engine->finwaiter();
}

}  // namespace bw::game
