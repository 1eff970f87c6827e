#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace bw::game {

// A control that reads as locked while it cannot be pressed: its lock mark shows and its
// caption turns grey. Follows the control on its object, whoever changes it.
class LockedLook : public ComponentOf<LockedLook> {
 public:
  Ref<GameObject> mark;
  Ref<Text> caption;
  Color lockedColor{0.45f, 0.45f, 0.45f, 1.f};

  void Start() override;
  void LateUpdate() override;

 private:
  Color openColor_ = Color::white();
};

}  // namespace bw::game
