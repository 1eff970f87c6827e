#include "app/ControlHands.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "vehicle/ZVC_PedalRegistry.h"
#include "vehicle/ZVC_Settings.h"
#include "vehicle/ZVC_SteeringWheel.h"

namespace bw::app {

namespace {

using vehicle::ZVC_PedalRole;
using vehicle::ZVC_SteerMethod;
using vehicle::ZVC_SteeringWheel;

// One finger per pedal, clear of the mouse (0) and of script holds (from 100), and one for the
// steering wheel after them.
constexpr int kFirstFinger = 300;
constexpr int kWheelFinger = kFirstFinger + 10;
// The most a finger goes round the wheel between two of its events: well short of half a turn,
// which the wheel could not tell from the other way round.
constexpr float kMostPerDrag = 60.f;
// How far out on the wheel the finger grips it, as a share of its radius.
constexpr float kGripRadius = 0.85f;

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

// The finger on the rim where the wheel's top is when it is turned `turn` degrees, so finger and
// wheel go round together.
Vector2 GripAt(const ZVC_SteeringWheel& wheel, float turn) {
  const float angle = (90.f - turn) * kDeg2Rad;
  return wheel.centre() + Vector2{std::cos(angle), std::sin(angle)} * (kGripRadius * wheel.radius());
}

PointerEventData WheelEvent(ZVC_SteeringWheel& wheel, Vector2 at, Vector2 delta = {}) {
  return {kWheelFinger, at, delta, Ref<GameObject>(&wheel.gameObject())};
}

// Grips the wheel if it is not held and drags it round to `deflection` of its travel.
void TurnWheel(World& world, float deflection) {
  ZVC_SteeringWheel* wheel = vehicle::ZVC_PedalRegistry::Instance(world).Wheel();
  if (!wheel) return;
  const float from = wheel->turn();
  if (!wheel->held()) wheel->OnPointerDown(WheelEvent(*wheel, GripAt(*wheel, from)));
  const float to = std::clamp(deflection, -1.f, 1.f) * wheel->maxTurn;
  const int drags = static_cast<int>(std::ceil(std::fabs(to - from) / kMostPerDrag));
  Vector2 at = GripAt(*wheel, from);
  for (int i = 1; i <= drags; ++i) {
    const Vector2 next = GripAt(*wheel, from + (to - from) * static_cast<float>(i) / static_cast<float>(drags));
    wheel->OnDrag(WheelEvent(*wheel, next, next - at));
    at = next;
  }
}

void LetGoOfWheel(World& world) {
  ZVC_SteeringWheel* wheel = vehicle::ZVC_PedalRegistry::Instance(world).Wheel();
  if (wheel && wheel->held()) wheel->OnPointerUp(WheelEvent(*wheel, GripAt(*wheel, wheel->turn())));
}

// As a device turned that far would report it.
void Tilt(World& world, float deflection) { world.input().QueueAxis(Axis::Steer, deflection, Device::Tilt); }

Slider* FindSlider(World& world, std::string_view name) {
  GameObject* obj = world.Find(name);
  return obj ? obj->GetComponent<Slider>() : nullptr;
}

}  // namespace

void ControlHands::Drive(World& world, float gas, float brake, float steer) {
  Follow(world, ZVC_PedalRole::Gas, gas);
  Follow(world, ZVC_PedalRole::Brake, brake);
  const vehicle::ZVC_Settings& settings = vehicle::ZVC_Settings::Instance(world);
  switch (settings.steerMethod()) {
    case ZVC_SteerMethod::Wheel: TurnWheel(world, settings.DeflectionFor(steer)); break;
    case ZVC_SteerMethod::Buttons:
      Follow(world, ZVC_PedalRole::Left, -steer);
      Follow(world, ZVC_PedalRole::Right, steer);
      break;
    case ZVC_SteerMethod::Tilt: Tilt(world, settings.DeflectionFor(steer)); break;
  }
}

void ControlHands::LetGo(World& world) {
  for (ZVC_PedalRole role : {ZVC_PedalRole::Gas, ZVC_PedalRole::Brake, ZVC_PedalRole::Left, ZVC_PedalRole::Right})
    Follow(world, role, 0.f);
  LetGoOfWheel(world);
  if (vehicle::ZVC_Settings::Instance(world).steerMethod() == ZVC_SteerMethod::Tilt) Tilt(world, 0.f);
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
