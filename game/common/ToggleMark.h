#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::game {

// Shows `mark` (the check in a toggle's box) while the toggle on this object is on. It follows the
// toggle every frame: a toggle set without notifying tells nobody.
class ToggleMark : public ComponentOf<ToggleMark> {
 public:
  Ref<GameObject> mark;

  void OnEnable() override { ShowState(); }
  void LateUpdate() override { ShowState(); }

 private:
  void ShowState();
};

}  // namespace bw::game
