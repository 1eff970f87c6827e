#pragma once

#include "engine/physics/Joint.h"

namespace bw {

// Holds the anchor on this body and the connected anchor together and leaves every rotation
// free: a trailer's hitch ball.
class HitchJoint : public ComponentOf<HitchJoint, Joint> {
 public:
  // How far apart the two anchors are now, in metres.
  float separation() const;

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(const Frames& frames) override;
};

}  // namespace bw
