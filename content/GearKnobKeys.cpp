/*
 * Polls the digit and page keys every frame and passes presses to the slider on its own object.
 */
#include "content/GearKnobKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Slider.h"

namespace bw::content {

void GearKnobKeys::Update() {
  Slider* knob = GetComponent<Slider>();
  if (!knob || !knob->IsInteractable()) return;
  const Input& input = world().input();
  constexpr const char* kDigits[] = {"1", "2", "3", "4"};
  // The index is the slider value: "3" has index 2 and puts the knob at N.
  for (int i = 0; i < 4; ++i)
    if (input.GetKeyDown(kDigits[i])) knob->SetValue(static_cast<float>(i));
  if (input.GetKeyDown("pageup")) knob->SetValue(knob->value() - 1.f);
  if (input.GetKeyDown("pagedown")) knob->SetValue(knob->value() + 1.f);
}

}  // namespace bw::content
