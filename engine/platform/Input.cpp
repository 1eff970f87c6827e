/*
 * Turns queued key, axis and pointer events into a state that holds still for one frame. Snapshot
 * replays the key and axis queue in order, then the pointers, and fills the sets and flags the
 * getters read. Key events also feed the keyboard's axes, while SetAxis keeps each device's value
 * apart and settles which device owns an axis; axis() reads the owner's value back.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bw {

std::string Input::Normalize(std::string_view key) {
  std::string k(key);
  for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (k == "esc" || k == "back") k = "escape";
  return k;
}

void Input::QueueKeyDown(std::string_view key, Device device) {
  queued_.push_back({Queued::Kind::KeyDown, Normalize(key), Axis::Throttle, 0.f, device});
}
void Input::QueueKeyUp(std::string_view key) {
  queued_.push_back({Queued::Kind::KeyUp, Normalize(key), Axis::Throttle, 0.f, Device::None});
}
void Input::QueuePointer(PointerEvent e) { queuedPointers_.push_back(e); }
void Input::QueueAxis(Axis axis, float value, Device device) {
  queued_.push_back({Queued::Kind::Axis, {}, axis, value, device});
}

void Input::SetAxis(Axis a, float value, Device device) {
  if (device == Device::None) return;
  // std::clamp would hand a NaN back unchanged, so it becomes rest first; an infinity also reads
  // as 0, not as full deflection.
  if (!std::isfinite(value)) value = 0.f;
  value = std::clamp(value, a == Axis::Steer ? -1.f : 0.f, 1.f);
  values_[Index(device)][Index(a)] = value;
  // The value is stored either way, but ownership moves only from 0.01 up. An owner that lets go
  // keeps the axis and reads 0, and another device's 0.005 takes nothing over.
  if (std::fabs(value) >= kAtRest) {
    owner_[Index(a)] = device;
    Use(device);
  }
}

void Input::UpdateKeyboardAxes() {
  auto held = [this](const char* key, const char* arrow) { return held_.count(key) || held_.count(arrow); };
  const float throttle = held("w", "up") ? 1.f : 0.f;
  const float brake = held("s", "down") ? 1.f : 0.f;
  // Opposite keys cancel: d and a together give 1 - 1 = 0.
  const float steer = (held("d", "right") ? 1.f : 0.f) - (held("a", "left") ? 1.f : 0.f);
  // Only a change is news from the keyboard: a key still held after another device took over
  // does not take the axis back.
  const auto& now = values_[Index(Device::Keyboard)];
  if (throttle != now[Index(Axis::Throttle)]) SetAxis(Axis::Throttle, throttle, Device::Keyboard);
  if (brake != now[Index(Axis::Brake)]) SetAxis(Axis::Brake, brake, Device::Keyboard);
  if (steer != now[Index(Axis::Steer)]) SetAxis(Axis::Steer, steer, Device::Keyboard);
}

void Input::Snapshot() {
  down_.clear();
  up_.clear();
  for (auto& q : queued_) {
    switch (q.kind) {
      case Queued::Kind::KeyDown:
        if (q.device != Device::None) Use(q.device);
        // insert reports false for a key already held, so key repeat makes no second down. A press
        // and release within one frame shows in both down_ and up_.
        if (held_.insert(q.key).second) down_.insert(q.key);
        UpdateKeyboardAxes();
        break;
      case Queued::Kind::KeyUp:
        if (held_.erase(q.key)) up_.insert(q.key);
        UpdateKeyboardAxes();
        break;
      case Queued::Kind::Axis:
        SetAxis(q.axis, q.value, q.device);
        break;
    }
  }
  queued_.clear();

  pointerEvents_ = std::move(queuedPointers_);
  queuedPointers_.clear();
  pointerDownThisFrame_ = pointerUpThisFrame_ = false;
  for (const auto& e : pointerEvents_) {
    mousePosition_ = e.position;
    if (e.phase == PointerPhase::Down) {
      heldPointers_.insert(e.id);
      pointerDownThisFrame_ = true;
      // Pointers come after the other queue, so with a key press and a pointer press in one frame
      // lastDevice ends as Touch, whichever arrived first.
      Use(Device::Touch);
    } else if (e.phase == PointerPhase::Up) {
      heldPointers_.erase(e.id);
      pointerUpThisFrame_ = true;
    }
  }
}

bool Input::GetKeyDown(std::string_view key) const { return down_.count(Normalize(key)) > 0; }
bool Input::GetKeyUp(std::string_view key) const { return up_.count(Normalize(key)) > 0; }
bool Input::GetKey(std::string_view key) const { return held_.count(Normalize(key)) > 0; }

float Input::axis(Axis a) const {
  const Device owner = owner_[Index(a)];
  return owner == Device::None ? 0.f : values_[Index(owner)][Index(a)];
}

bool Input::TakeTiltCalibrationRequest() {
  const bool requested = tiltCalibrationRequested_;
  tiltCalibrationRequested_ = false;
  return requested;
}

}  // namespace bw
