#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// On the main camera: when the camera bumps into scenery (not the truck, a tree or a dialogue
// trigger) the followed point "CamFollower" sidesteps to local x 2.5 for three seconds, then eases
// back. The chase view switches it on; every press of the camera control switches it off.
class CamCover : public ComponentOf<CamCover> {
 public:
  static constexpr float kRadius = 0.35f;
  static constexpr float kSidestepSeconds = 3.f;
  static constexpr float kSidestepX = 2.5f;
  static constexpr float kEaseSharpness = 2.f;
  // Registered in data by this name; a dialogue trigger is passed through, not dodged.
  static constexpr const char* kDialogueTrigger = "TextTrigger";

  float timer = 0.f;
  Ref<GameObject> pl;   // the truck
  Ref<Transform> myf;   // "CamFollower"
  bool work = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool Dodges(const Collider& other) const;
};

}  // namespace bw::game
