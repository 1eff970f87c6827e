#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace bw {

class Button : public ComponentOf<Button, Selectable>, public PointerHandler {
 public:
  ~Button() override;

  Event<> onClick;
  // Fires as soon as the pointer goes down, for controls held rather than clicked.
  Event<> onPointerDown;

  // Clicks the button as a pointer would; ignored unless it can be operated.
  void Press();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace bw
