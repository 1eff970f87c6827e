/*
 * Counts presses on a control and, once the count passes the set number, starts again from zero
 * and asks the host for the ad method that _adtype names.
 */
#include "game/publisher/ClickAD.h"

#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"

namespace bw::game {

std::string_view NameOf(ADClass type) {
  switch (type) {
    case ADClass::ShowTestNative: return "ShowTestNative";
    case ADClass::ShowTestTable: return "ShowTestTable";
    case ADClass::ShowADOnPlay: return "ShowADOnPlay";
    case ADClass::ShowADOnAnyWhere: return "ShowADOnAnyWhere";
    case ADClass::ShowOPPO: return "ShowOPPO";
    case ADClass::ShowVIVO: return "ShowVIVO";
    case ADClass::ShowOV: return "ShowOV";
  }
  // Reached only by a value outside the enum, such as one cast from 9.
  return "ShowADOnAnyWhere";
}

void ClickAD::OnPointerDown(const PointerEventData&) {
  if (++ClickTime > 弹出广告的点击次数) {
    ClickTime = 0;
    ShowAD();
  }
}

void ClickAD::ShowAD() {
  try {
    HostBridge::Of(world()).Call(NameOf(_adtype));
  } catch (const HostCallError&) {
  }
}

}  // namespace bw::game
