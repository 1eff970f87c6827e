#include "app/ControlHands.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "vehicle/ZVC_PedalRegistry.h"

namespace bw::app {

namespace {

using vehicle::ZVC_PedalRole;

// One finger per pedal, clear of the mouse (0) and of script holds (from 100).
constexpr int kFirstFinger = 300;

void Follow(World& world, ZVC_PedalRole role, float wanted) {
  vehicle::ZVC_UIController* pedal = vehicle::ZVC_PedalRegistry::Instance(world).Find(role);
  if (!pedal) return;
  const bool hold = wanted >= 1.f || (wanted > 0.f && pedal->input < wanted);
  if (hold == pedal->pressing) return;
  const int finger = kFirstFinger + static_cast<int>(role);
  if (hold)
    EventSystem::PointerDownOn(pedal->gameObject(), finger);
  else
    EventSystem::PointerUpOn(pedal->gameObject(), finger);
}

Slider* FindSlider(World& world, std::string_view name) {
  GameObject* obj = world.Find(name);
  return obj ? obj->GetComponent<Slider>() : nullptr;
}

}  // namespace

void ControlHands::Drive(World& world, float gas, float brake, float steer) {
  Follow(world, ZVC_PedalRole::Gas, gas);
  Follow(world, ZVC_PedalRole::Brake, brake);
  Follow(world, ZVC_PedalRole::Left, -steer);
  Follow(world, ZVC_PedalRole::Right, steer);
}

bool ControlHands::Slide(World& world, std::string_view name, int position) {
  Slider* slider = FindSlider(world, name);
  if (!slider || !slider->IsInteractable()) return false;
  if (Position(world, name) != position) slider->SetValue(static_cast<float>(position));
  return true;
}

int ControlHands::Position(World& world, std::string_view name) {
  Slider* slider = FindSlider(world, name);
  return slider ? static_cast<int>(std::floor(slider->value())) : -1;
}

void ControlHands::Press(GameObject& control) {
  if (auto* button = control.GetComponent<Button>())
    button->Press();
  else
    EventSystem::ClickOn(control);
}

}  // namespace bw::app
