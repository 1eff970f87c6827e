#pragma once

#include "engine/core/Component.h"

namespace bw::game {

class ZVC_CarControllerV3;

// A needle of an analogue gauge in the cab: turns about its z axis to value x MaxAngle degrees.
// The flags choose what it shows; when several are set the last of RPM, KMH, Input, Heat wins.
// Values are not clamped, so a needle can pass full scale (revs up to 1.1, heat without limit).
class Needles : public ComponentOf<Needles> {
 public:
  Ref<ZVC_CarControllerV3> myc;
  float MaxAngle = 0.f;
  bool RPM = false;
  bool KMH = false;
  bool Input = false;
  bool Heat = false;

  void Start() override;
  void Update() override;
};

}  // namespace bw::game
