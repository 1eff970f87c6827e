#pragma once

#include <functional>

#include "engine/physics/Joint.h"

namespace bw {

class RopeConstraint;

// A cable from the anchor on this body to the connected anchor: a point of the connected body in
// its local space, or a world point without one (the body's or the world's origin by default).
// The two bodies still collide. It is slack while the anchors are closer than maxLength and taut at it, pulling only. A winch
// winds it in by lowering maxLength, as often as every physics substep.
class RopeJoint : public ComponentOf<RopeJoint, Joint> {
 public:
  // Runs before every physics substep with the substep's length, before the rope's length goes
  // to the solver: the place to wind in at a steady speed.
  using SubstepHook = std::function<void(RopeJoint& rope, float dt)>;

  RopeJoint();
  // Copies the settings; the hook belongs to whoever set it and stays with the original.
  RopeJoint(const RopeJoint& other);

  // Metres. Until it is set, the anchors' distance, fixed at the rope's first physics step.
  float maxLength() const;
  // Negative lengths count as zero; a length that is not a number is refused with an error.
  // Set from a substep hook or listener, it holds from that substep on; set between steps, a
  // shorter length is wound in evenly over the next step's substeps.
  void SetMaxLength(float metres);
  void SetSubstepHook(SubstepHook hook) { hook_ = std::move(hook); }

  // The anchors in world space, where a cable is drawn between.
  Vector3 anchorPosition() const;
  Vector3 connectedAnchorPosition() const;
  // How far apart the anchors are now, metres.
  float length() const;
  // The pull along the rope during the last substep, newtons; zero while slack or unconnected.
  float tension() const;

  void PrepareSubstep(float dt) override;

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(const Frames& frames) override;

 private:
  RopeConstraint* rope() const;

  float maxLength_ = -1.f;  // below zero: not set yet
  SubstepHook hook_;
  bool inHook_ = false;
  float windPerSubstep_ = 0.f;  // metres the solver's length still moves towards maxLength_
  float lastSubstep_ = 0.f;
};

}  // namespace bw
