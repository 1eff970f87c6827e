#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace bw::vehicle {

// The on-screen steering wheel. A pointer held on it turns it by how far the pointer goes round
// the wheel's centre, added up over the drag and stopped at maxTurn either way; let go, it winds
// back to the centre at a steady returnRate. Its object turns with it, so its picture shows the
// turn. Controllers read it through the world's pedal registry.
class ZVC_SteeringWheel : public ComponentOf<ZVC_SteeringWheel>, public PointerHandler {
 public:
  float maxTurn = 270.f;     // degrees either way
  float returnRate = 360.f;  // degrees per second back to the centre once let go

  float turn() const { return turn_; }  // degrees, clockwise (to the right) positive
  float deflection() const;             // turn / maxTurn, -1..1
  bool held() const { return pointer_.has_value(); }
  // Where it sits on the canvas, for hands that reach for its rim.
  Vector2 centre() const;
  float radius() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 private:
  // The pointer's angle about the centre (degrees, anticlockwise); none close to the centre,
  // where the smallest move would swing it round.
  std::optional<float> AngleOf(Vector2 position) const;
  void SetTurn(float degrees);

  float turn_ = 0.f;
  std::optional<int> pointer_;      // the one pointer turning it
  std::optional<float> lastAngle_;  // that pointer's angle at its previous event
};

}  // namespace bw::vehicle
