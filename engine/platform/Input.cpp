#include "engine/platform/Input.h"

#include <cctype>

namespace bw {

std::string Input::Normalize(std::string_view key) {
  std::string k(key);
  for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (k == "esc" || k == "back") k = "escape";
  return k;
}

void Input::QueueKeyDown(std::string_view key) { queuedKeys_.push_back({Normalize(key), true}); }
void Input::QueueKeyUp(std::string_view key) { queuedKeys_.push_back({Normalize(key), false}); }
void Input::QueuePointer(PointerEvent e) { queuedPointers_.push_back(e); }

void Input::Snapshot() {
  down_.clear();
  up_.clear();
  for (auto& q : queuedKeys_) {
    if (q.down) {
      if (held_.insert(q.key).second) down_.insert(q.key);
    } else if (held_.erase(q.key)) {
      up_.insert(q.key);
    }
  }
  queuedKeys_.clear();

  pointerEvents_ = std::move(queuedPointers_);
  queuedPointers_.clear();
  pointerDownThisFrame_ = pointerUpThisFrame_ = false;
  for (const auto& e : pointerEvents_) {
    mousePosition_ = e.position;
    if (e.phase == PointerPhase::Down) {
      heldPointers_.insert(e.id);
      pointerDownThisFrame_ = true;
    } else if (e.phase == PointerPhase::Up) {
      heldPointers_.erase(e.id);
      pointerUpThisFrame_ = true;
    }
  }
}

bool Input::GetKeyDown(std::string_view key) const { return down_.count(Normalize(key)) > 0; }
bool Input::GetKeyUp(std::string_view key) const { return up_.count(Normalize(key)) > 0; }
bool Input::GetKey(std::string_view key) const { return held_.count(Normalize(key)) > 0; }

}  // namespace bw
