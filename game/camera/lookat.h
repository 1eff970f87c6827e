#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// Keeps its object turned towards a target, when it has one.
class lookat : public ComponentOf<lookat> {
 public:
  Ref<Transform> lookto;

  void Update() override;
};

}  // namespace bw::game
