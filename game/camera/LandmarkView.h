#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class Camera;
}

namespace bw::game {

// A look at a landmark as the truck goes by (a trigger volume near it): the first time the truck
// drives in, the landmark's own camera takes the screen for a few seconds of game time and then
// hands it back. The truck still drives meanwhile; a pause stops the count.
class LandmarkView : public ComponentOf<LandmarkView> {
 public:
  Ref<Camera> view;      // on an object kept inactive in the scene, placed above the main camera
  float seconds = 6.f;
  bool once = false;     // the look has been shown this level

  void OnTriggerEnter(Collider& other) override;
  void Update() override;
  void OnDisable() override;
  bool showing() const { return left_ > 0.f; }

 private:
  void Show(bool on);
  float left_ = 0.f;
};

}  // namespace bw::game
