#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// Puts the scene's crow out when the scene starts: a copy of the template ("Crow(Clone)", the
// name the menu character watches for) on the first perch, given every perch to fly between.
class CrowSpawner : public ComponentOf<CrowSpawner> {
 public:
  Ref<GameObject> crow;  // the template, with CrowHops
  std::vector<Ref<Transform>> perches;

  void Start() override;
};

}  // namespace bw::game
