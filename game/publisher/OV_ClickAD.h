#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace bw::game {

// An older single-placement control: a press does nothing; ShowAD asks the host by name.
class OV_ClickAD : public ComponentOf<OV_ClickAD>, public PointerHandler {
 public:
  void OnPointerDown(const PointerEventData&) override {}
  static void ShowAD(World& world, std::string_view name);
};

}  // namespace bw::game
