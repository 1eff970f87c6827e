/*
 * Keeps the list of toggles in a group and switches the rest off when one goes on. A toggle that
 * moves away or is destroyed stays listed for a while: Members skips it, and the next Register
 * drops it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace bw {

ToggleGroup::~ToggleGroup() = default;

// The toggle must already name this group, or Members will not count it.
void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t->group() != this; });
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(toggle);
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->group() == this) out.push_back(t.get());
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : Members())
    if (t->isOn()) return true;
  return false;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  for (Toggle* t : Members())
    if (t != &toggle && t->isOn()) return true;
  return false;
}

// Toggle::Set marks `keep` as on before calling this; otherwise, without allowSwitchOff, the last
// other toggle on would refuse to go off.
void ToggleGroup::TurnOthersOff(const Toggle& keep, bool notify) {
  // Take Refs first: a listener may destroy or regroup toggles while we walk them.
  std::vector<Ref<Toggle>> others;
  for (Toggle* t : Members())
    if (t != &keep) others.push_back(t);
  for (const Ref<Toggle>& t : others) {
    if (!t || !t->isOn()) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

}  // namespace bw
