#pragma once

namespace bw {
class GameObject;
}

namespace bw::game {

// What makes one standing tree look unlike another, handed on to the physics tree that replaces
// it, so a birch falls as a birch: the drawn model (the child named "Model": its mesh, materials
// and pose) and the trunk's capsule. The physics tree keeps its model under its body, at the
// root's place, as the standing tree keeps it under its root.
struct TreeLook {
  static void CarryOver(const GameObject& from, GameObject& to);
};

}  // namespace bw::game
