#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class Toggle;

// Makes its toggles mutually exclusive, like radio buttons.
class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  ~ToggleGroup() override;

  // Whether the member that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  bool AnyOtherOn(const Toggle& toggle) const;
  void TurnOthersOff(const Toggle& keep, bool notify);
  // Members that still exist and still name this group (a toggle may have moved on).
  std::vector<Toggle*> Members() const;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace bw
