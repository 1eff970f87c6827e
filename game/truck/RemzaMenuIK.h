#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class Animator;
}

namespace bw::game {

// The character on the main menu: his right hand rests on its marker, and once the menu has
// spawned its crow ("Crow(Clone)") he watches it.
class RemzaMenuIK : public ComponentOf<RemzaMenuIK> {
 public:
  Ref<Animator> animator;
  bool ikActive = true;
  Ref<Transform> rightHandObj;
  Ref<Transform> lookObj;  // scene data, or the crow once it appears

  void Start() override;
  void Update() override;
  void OnAnimatorIK(int layer) override;
};

}  // namespace bw::game
