#pragma once

#include "engine/core/Component.h"

namespace bw {

// Base of the controls a player operates. A non-interactable control still catches presses (so
// they do not fall through to whatever lies beneath) but does nothing with them.
class Selectable : public Component {
 public:
  ~Selectable() override;

  bool interactable = true;

  bool IsInteractable() const;
};

}  // namespace bw
