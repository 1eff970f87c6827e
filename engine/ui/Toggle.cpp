#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace bw {

Toggle::~Toggle() = default;

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
  isOn_ = on;
  // The others go off before this one reports on, so listeners never see two members on.
  if (on && g) g->TurnOthersOff(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  group_ = group;
  if (ToggleGroup* g = group_.get()) {
    g->Register(*this);
    if (isOn_) g->TurnOthersOff(*this, true);
  }
}

// A copy made by Instantiate keeps its group reference but is not yet one of its members.
void Toggle::Awake() {
  if (ToggleGroup* g = group_.get()) g->Register(*this);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace bw
