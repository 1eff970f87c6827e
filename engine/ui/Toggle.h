#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace bw {

class ToggleGroup;

// An on/off switch; a click flips it. In a group, at most one member is on.
class Toggle : public ComponentOf<Toggle, Selectable>, public PointerHandler {
 public:
  ~Toggle() override;

  // Fires only when the state actually changes.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Turning on switches the rest of the group off. Turning off is refused when this is the
  // group's only member on and the group does not allow that.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  const Ref<ToggleGroup>& group() const { return group_; }
  void SetGroup(Ref<ToggleGroup> group);

  void Awake() override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace bw
