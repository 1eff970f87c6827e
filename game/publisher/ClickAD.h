#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace bw::game {

// Host ad methods a single control can ask for; each value's name is the host method's.
enum class ADClass { ShowTestNative = 0, ShowTestTable, ShowADOnPlay, ShowADOnAnyWhere, ShowOPPO, ShowVIVO, ShowOV };

std::string_view NameOf(ADClass type);

// An ad on every (presses + 1)th press of its control: with 0 every press asks, with 2 every third.
class ClickAD : public ComponentOf<ClickAD>, public PointerHandler {
 public:
  ADClass _adtype = ADClass::ShowADOnAnyWhere;
  int 弹出广告的点击次数 = 0;
  int ClickTime = 0;

  void OnPointerDown(const PointerEventData& data) override;
  // Asks the host for the method `_adtype` names; a host without it is not worth a line here.
  void ShowAD();
};

}  // namespace bw::game
