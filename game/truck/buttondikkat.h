#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace bw::game {

// A pulse that draws the eye: the object's scale swells by up to 30 % and back, for as long as
// the component lives (on the "Danger" label it shows only while the label has text). On an
// on-screen pedal it is a "press me" mark: the first press takes it off and puts the pedal back
// at its own size.
class buttondikkat : public ComponentOf<buttondikkat>, public PointerHandler {
 public:
  static constexpr float kSwell = 0.3f;  // of the remembered scale, at the top of each swing

  float x = 1.f, y = 1.f, z = 1.f;  // the scale when the pulse started

  void Start() override;
  void Update() override;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void RemoveFromPedal();

  bool remembered_ = false;  // x, y, z hold the object's own scale
};

}  // namespace bw::game
