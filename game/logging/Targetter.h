#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class RectTransform;
}

namespace bw::game {

// One tree marker of the crane's search: it sits over its tree on screen, drops itself once the
// tree is out of the hook's reach, and hooks the tree when pressed.
class Targetter : public ComponentOf<Targetter> {
 public:
  Ref<GameObject> WorldObject;       // the tree
  Ref<RectTransform> UI_Element;     // the marker's own rectangle
  Ref<RectTransform> CanvasRect;     // the canvas the marker is drawn on
  Ref<Transform> truck;              // the hook point

  // The marker's button: hook this tree.
  void Connect();

  void Start() override;
  void Update() override;

 private:
  void FollowOnScreen(Vector3 tree);
};

}  // namespace bw::game
