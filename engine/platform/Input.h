#pragma once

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

// Keyboard and pointer state for the frame. Platform code and scripts queue events between
// frames; the world takes a snapshot once per frame, so "went down this frame" is stable for
// every component in that frame. Key names are lower case ("n", "x", "escape", "f12").
class Input {
 public:
  // Queueing (platform, scripts, tests).
  void QueueKeyDown(std::string_view key);
  void QueueKeyUp(std::string_view key);
  void QueuePointer(PointerEvent e);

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

  static std::string Normalize(std::string_view key);

 private:
  struct Queued {
    std::string key;
    bool down;
  };
  std::vector<Queued> queuedKeys_;
  std::vector<PointerEvent> queuedPointers_;
  std::unordered_set<std::string> down_, up_, held_;
  std::vector<PointerEvent> pointerEvents_;
  std::unordered_set<int> heldPointers_;
  Vector2 mousePosition_;
  bool pointerDownThisFrame_ = false, pointerUpThisFrame_ = false;
};

}  // namespace bw
