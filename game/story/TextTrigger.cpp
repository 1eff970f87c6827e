#include "game/story/TextTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/SceneNames.h"

namespace bw::game {

Voice TextTrigger::Speaker() const {
  if (Tolven) return Voice::Tolven;
  if (Remza) return Voice::Remza;
  return Voice::Radio;
}

void TextTrigger::Start() {
  // A box drawn while placing the volume stays out of the game.
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void TextTrigger::OnTriggerEnter(Collider& other) {
  if (once || !other.gameObject().CompareTag(tags::kPlayer)) return;
  once = true;
  Speak(world(), Speaker(), s);
}

}  // namespace bw::game
