/*
 * Passes a control's events to the host and takes the answer back as a named message. The derived
 * class picks the host methods through names(). OnEnable does not wait for its answer, which
 * arrives separately through ReceiveMessage and Answered.
 */
#include "game/publisher/ServiceButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/publisher/QPADManager.h"
#include "game/publisher/ServiceReply.h"

namespace bw::game {

void ServiceButton::SetUp() {
  const Names& n = names();
  world().log().Info(n.readyLine);
  if (gameObject().name != n.object) {
    world().log().Info(n.renamedLine);
    gameObject().name = n.object;
  }
  if (Text* label = GetComponentInChildren<Text>(true)) {
    world().log().Info(n.captionLine);
    label->text = n.caption;
  }
}

void ServiceButton::OnEnable() {
  // Sends the object's current name, so a later rename would leave the host with an outdated one.
  QPADManager::ShowAD(world(), names().setUp, gameObject().name, names().reply, TestValue);
}

void ServiceButton::OnPointerDown(const PointerEventData&) { OpenPage(); }

void ServiceButton::OpenPage() { QPADManager::ShowAD(world(), names().page); }

void ServiceButton::Answered(std::string_view value) { ServiceReply::HideWhenTold(*this, value); }

bool ServiceButton::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  if (name != names().reply) return false;
  Answered(MessageString(arg));
  return true;
}

}  // namespace bw::game
