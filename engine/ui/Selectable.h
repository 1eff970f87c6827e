#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bw {

class Graphic;

// Base of the controls a player operates. A non-interactable control still catches presses (so
// they do not fall through to whatever lies beneath) but does nothing with them, and is drawn
// dimmed: its target graphic is tinted by disabledColor until it can be used again.
class Selectable : public Component {
 public:
  ~Selectable() override;

  bool interactable = true;
  // What shows the control's state; unset, the Graphic on the control's own object.
  Ref<Graphic> targetGraphic;
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};

  bool IsInteractable() const;

  // Derived controls that override these call them too.
  void OnEnable() override;
  // Once a frame before drawing, so the look follows `interactable` however it was set.
  void LateUpdate() override;
  // A switched-off control leaves its graphic as it found it.
  void OnDisable() override;

 private:
  void ShowState();
  void ClearTint();

  Ref<Graphic> tinted_;  // the graphic this control last tinted
};

}  // namespace bw
