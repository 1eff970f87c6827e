#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::game {

// Shows or hides an optional scene object; a missing one is skipped.
inline void Show(const Ref<GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace bw::game
