#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

// Something the UI renderer draws. Graphics are also what pointer presses land on.
class Graphic : public Component {
 public:
  ~Graphic() override;

  Color color = Color::white();
  // Off for decorations that must not swallow presses meant for the control beneath them.
  bool raycastTarget = true;
};

}  // namespace bw
