/*
 * Attaches a software game controller to SDL, so tests can press, tilt, rumble and unplug a pad
 * without hardware. Input goes in through the open joystick handle, and rumble comes back through
 * a callback that appends to rumbles.
 */
#include "tests/engine/platform/VirtualGamepad.h"

#include <algorithm>

namespace bw::test {

VirtualGamepad::VirtualGamepad() {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  // SDL hands this pointer back to OnRumble, so the object must stay at one address while
  // attached.
  desc.userdata = this;
  desc.Rumble = &VirtualGamepad::OnRumble;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return;
  // Device indices shift as joysticks come and go; the instance id doesn't, so deviceIndex()
  // searches by it.
  id_ = SDL_JoystickGetDeviceInstanceID(index);
  joystick_.reset(SDL_JoystickOpen(index));
  // The triggers' joystick axes rest at their lowest value, not at 0.
  SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
}

VirtualGamepad::~VirtualGamepad() { Unplug(); }

int VirtualGamepad::deviceIndex() const {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id_) return i;
  return -1;
}

// Triggers round up so that scaling back loses nothing: 2 becomes 5 - 32768 = -32763, where
// truncating to 4 would read back as 1.
void VirtualGamepad::SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
  const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // SDL spreads a trigger's joystick axis, -32768..32767, over 0..32767; this is the inverse.
  const int raw = trigger ? std::clamp((std::max<int>(value, 0) * 65535 + 32766) / 32767 - 32768, -32768, 32767) : value;
  SDL_JoystickSetVirtualAxis(joystick_.get(), axis, static_cast<Sint16>(raw));
}

void VirtualGamepad::SetButton(SDL_GameControllerButton button, bool down) {
  SDL_JoystickSetVirtualButton(joystick_.get(), button, down ? SDL_PRESSED : SDL_RELEASED);
}

// A second call, such as the destructor's after a test has unplugged the pad, finds joystick_
// empty and returns.
void VirtualGamepad::Unplug() {
  if (!joystick_) return;
  const int index = deviceIndex();
  joystick_.reset();
  if (index >= 0) SDL_JoystickDetachVirtual(index);
}

int VirtualGamepad::OnRumble(void* self, Uint16 low, Uint16 high) {
  // Let-go (0, 0) when a rumble runs out is SDL's, not a request.
  if (low || high) static_cast<VirtualGamepad*>(self)->rumbles.emplace_back(low, high);
  return 0;
}

}  // namespace bw::test
