#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::game {

// A key that shows and hides one object, for readouts a tester wants now and then (frame rates).
class KeyToggle : public ComponentOf<KeyToggle> {
 public:
  std::string key = "f3";
  Ref<GameObject> target;

  void Update() override;
};

}  // namespace bw::game
