#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace bw {

enum class PointerPhase { Down, Up, Move };

// One pointer event: a touch finger or the mouse (id 0).
struct PointerEvent {
  int id = 0;
  Vector2 position;
  PointerPhase phase = PointerPhase::Down;
};

// Where input comes from. Touch covers the on-screen controls, whether a finger or the mouse
// works them.
enum class Device { None, Keyboard, Touch, Gamepad, Tilt };

// The analog driving controls: throttle and brake 0..1, steer -1 (left) .. 1 (right).
enum class Axis { Throttle, Brake, Steer };

// Keyboard, pointer and driving-axis state for the frame. Platform code and scripts queue events
// between frames; the world takes a snapshot once per frame, so "went down this frame" is stable
// for every component in that frame. Key names are lower case ("n", "x", "escape", "f12").
//
// Each axis follows the device last used on it: a device takes an axis over when it gives the
// axis a value away from rest, and the others are ignored there until they do so again. This is
// per axis so that tilt steering and the on-screen pedals can drive together. The keyboard's axes
// come from W/S/A/D and the arrows, held when the snapshot is taken.
class Input {
 public:
  // Below this an axis counts as at rest: trigger and sensor noise must not take controls over.
  static constexpr float kAtRest = 0.01f;

  // Queueing (platform, scripts, tests). A key going down marks its device as the last used.
  void QueueKeyDown(std::string_view key, Device device = Device::Keyboard);
  void QueueKeyUp(std::string_view key);
  void QueuePointer(PointerEvent e);
  // The device's current value on the axis, clamped to the axis's range.
  void QueueAxis(Axis axis, float value, Device device);

  // Called by the world once per frame.
  void Snapshot();

  bool GetKeyDown(std::string_view key) const;
  bool GetKeyUp(std::string_view key) const;
  bool GetKey(std::string_view key) const;
  bool anyKeyDown() const { return !down_.empty(); }

  Vector2 mousePosition() const { return mousePosition_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && pointerDownThisFrame_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && pointerUpThisFrame_; }
  bool GetMouseButton(int button) const { return button == 0 && !heldPointers_.empty(); }
  // Pointer events of this frame in arrival order, for the UI event system.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  int touchCount() const { return static_cast<int>(heldPointers_.size()); }

  // The merged value of the axis: that of the device last used on it, 0 before any was.
  float axis(Axis a) const;
  // The device the axis follows; None until one has been used on it.
  Device axisDevice(Axis a) const { return owner_[Index(a)]; }
  // The device that last gave any axis a value, a key press or a pointer press.
  Device lastDevice() const { return lastDevice_; }

  // Asks the tilt reader to take the device's present attitude as level. The platform takes the
  // request when it next reads input.
  void RequestTiltCalibration() { tiltCalibrationRequested_ = true; }
  bool TakeTiltCalibrationRequest();

  static std::string Normalize(std::string_view key);

 private:
  static constexpr int kAxes = 3;
  static constexpr int kDevices = 5;
  static constexpr int Index(Axis a) { return static_cast<int>(a); }
  static constexpr int Index(Device d) { return static_cast<int>(d); }

  // Keys and axis values in one queue: which device was used last depends on their order.
  struct Queued {
    enum class Kind { KeyDown, KeyUp, Axis } kind;
    std::string key;
    Axis axis = Axis::Throttle;
    float value = 0.f;
    Device device = Device::None;
  };
  void Use(Device device) { lastDevice_ = device; }
  void SetAxis(Axis a, float value, Device device);
  void UpdateKeyboardAxes();

  std::vector<Queued> queued_;
  std::vector<PointerEvent> queuedPointers_;
  std::unordered_set<std::string> down_, up_, held_;
  std::vector<PointerEvent> pointerEvents_;
  std::unordered_set<int> heldPointers_;
  Vector2 mousePosition_;
  bool pointerDownThisFrame_ = false, pointerUpThisFrame_ = false;

  std::array<std::array<float, kAxes>, kDevices> values_{};
  std::array<Device, kAxes> owner_{Device::None, Device::None, Device::None};
  Device lastDevice_ = Device::None;
  bool tiltCalibrationRequested_ = false;
};

}  // namespace bw
