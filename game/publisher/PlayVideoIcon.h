#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::game {

// The world's video-icon switch: every enabled PlayVideoIcon listens.
struct PlayerVideoIconEvent : Event<bool> {};

// A video icon that code shows or hides everywhere at once; hidden until told.
class PlayVideoIcon : public ComponentOf<PlayVideoIcon> {
 public:
  Ref<GameObject> _chi;  // the icon: this object's first child

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  static PlayerVideoIconEvent& ShowPlayerVideoIcon(World& world);
  // Shows or hides the icon of every enabled PlayVideoIcon.
  static void ShowVideoIcon(World& world, bool type);

 private:
  void Show(bool on);
};

}  // namespace bw::game
