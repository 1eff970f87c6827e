/*
 * Switches icons through one event per world: a component listens from OnEnable to OnDisable, and
 * ShowVideoIcon sends the new state to those listening at that moment. An icon disabled then
 * misses it.
 */
#include "game/publisher/PlayVideoIcon.h"

#include "engine/core/PerWorld.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw::game {

PlayerVideoIconEvent& PlayVideoIcon::ShowPlayerVideoIcon(World& world) {
  return PerWorld<PlayerVideoIconEvent>::Of(world);
}

void PlayVideoIcon::ShowVideoIcon(World& world, bool type) {
  PlayerVideoIconEvent& event = ShowPlayerVideoIcon(world);
  if (event.listenerCount() > 0) event.Invoke(type);
}

void PlayVideoIcon::Awake() {
  // A reference already assigned wins; without children the icon stays null and Show does nothing.
  if (!_chi && transform().childCount() > 0) _chi = transform().GetChild(0)->gameObject();
}

void PlayVideoIcon::OnEnable() {
  ShowPlayerVideoIcon(world()).AddListener(Ref<Object>(this), [this](bool on) { Show(on); });
}

void PlayVideoIcon::OnDisable() { ShowPlayerVideoIcon(world()).RemoveListenersOf(this); }

void PlayVideoIcon::Start() { Show(false); }

void PlayVideoIcon::Show(bool on) {
  if (_chi) _chi->SetActive(on);
}

}  // namespace bw::game
