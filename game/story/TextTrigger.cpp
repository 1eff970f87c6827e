#include "game/story/TextTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/StageReport.h"

namespace bw::game {

Voice TextTrigger::Speaker() const { return VoiceOf(Tolven, Remza); }

void TextTrigger::Start() {
  // A box drawn while placing the volume stays out of the game.
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void TextTrigger::OnTriggerEnter(Collider& other) {
  if (once || !IsTruck(other)) return;
  once = true;
  Speak(world(), Speaker(), s);
}

}  // namespace bw::game
