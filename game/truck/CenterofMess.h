#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace bw::game {

// Puts the centre of mass of the body on the same object at a marker (its local position).
class CenterofMess : public ComponentOf<CenterofMess> {
 public:
  Ref<Transform> Com;

  void Start() override;
};

}  // namespace bw::game
