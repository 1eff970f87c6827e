/*
 * Copies the toggle's state to the mark; without a toggle, the mark stays as it is.
 */
#include "game/common/ToggleMark.h"

#include "engine/ui/Toggle.h"
#include "game/common/Visibility.h"

namespace bw::game {

void ToggleMark::ShowState() {
  if (const Toggle* toggle = GetComponent<Toggle>()) Show(mark, toggle->isOn());
}

}  // namespace bw::game
