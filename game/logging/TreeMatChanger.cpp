#include "game/logging/TreeMatChanger.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/logging/MatChangeScr.h"

namespace bw::game {

void TreeMatChanger::Start() {
  // A renderer still fading from an earlier changer keeps that fade.
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>())
    renderer->gameObject().GetOrAddComponent<MatChangeScr>();
  StartCoroutine(PutBack());
}

Routine TreeMatChanger::PutBack() {
  co_await WaitRealSeconds{kRealSeconds};
  gameObject().layer = 0;
  world().Destroy(*this);
}

}  // namespace bw::game
