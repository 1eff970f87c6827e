#pragma once

#include <vector>

#include "app/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw {
class World;
}

namespace bw::app {

// Plays a parsed script into a world: each action goes in with the first frame whose real
// time reaches the action's time.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

  // Call before each frame with the real time that frame will end at.
  void BeforeFrame(World& world, double frameTime);
  bool finished() const { return next_ >= actions_.size() && holds_.empty(); }

 private:
  void Apply(World& world, const ScriptAction& action, double frameTime);
  void ReleaseDueHolds(World& world, double frameTime);

  struct Hold {
    Ref<GameObject> target;
    int pointerId;
    double until;
  };
  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  std::vector<Hold> holds_;
  std::vector<std::string> keysToRelease_;
  int nextPointerId_ = 100;  // script holds use their own fingers, clear of the mouse
};

}  // namespace bw::app
