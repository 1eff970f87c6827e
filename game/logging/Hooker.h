#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// The crane hook's state on "Canvas": whether the hook holds a tree.
class Hooker : public ComponentOf<Hooker> {
 public:
  bool Connected = false;
};

}  // namespace bw::game
