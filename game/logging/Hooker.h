#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class AudioSource;
class LineRenderer;
class RopeJoint;
class Rigidbody;
class Slider;
}  // namespace bw

namespace bw::game {

class IKControl;

// The crane hook and its winch on "Canvas". Hooking a tree swaps it for a physics tree and,
// 0.3 s later, hangs it on the cable; from then on the winch slider pulls tree and truck towards
// each other, harder the farther apart they are. The hook lets go when the tree comes within 3
// units, goes beyond 25, or swings more than 75 degrees off the hook's facing. While it hangs,
// a rope ties the tree to the truck at the hook: the winch's pull winds it in and it never pays
// out again, so a tree pulled in stays in when the slider is let off.
class Hooker : public ComponentOf<Hooker> {
 public:
  static constexpr float kConnectSeconds = 0.3f;  // scaled
  static constexpr float kPullRise = 5.f;         // the tree is pulled this far above its root
  static constexpr float kCableSlack = 0.5f;      // metres the rope gives past where the tree is

  Ref<Transform> Hook;    // the object tagged "HookPoint"
  Ref<Transform> Tree;    // the physics tree on the hook
  bool Connected = false;
  float Force = 30000.f;  // winch strength
  float Multipler = 0.f;  // the winch slider's value this frame
  Ref<Slider> Power;      // the winch slider
  Ref<Rigidbody> Truck;   // the truck's body, at the root of the hook point's hierarchy
  Ref<Rigidbody> Trunk;   // the body on the physics tree's first child
  Ref<LineRenderer> myline;  // the cable
  Ref<AudioSource> myAudio;  // on the hook point: the winch motor
  std::shared_ptr<AudioClip> engineSound;
  Ref<GameObject> Wrench;    // the winch panel, shown while a tree hangs on the hook

  // Hooks this tree: the driver's hand goes to the crank, the camera back to its view, the tree
  // is swapped for a physics copy and the markers hidden; the cable tightens 0.3 s later.
  void ConnectMe(GameObject& tre);
  // Lets the tree go: the driver's hand goes back to the wheel.
  void LetGo();

  void Start() override;
  void Update() override;

 private:
  Routine TightenCable();
  void Winch(float dt);
  void Slack();
  // Ties the hooked tree to the truck with a rope that only ever winds in.
  void RigCable();
  void DropCable();
  IKControl* Driver() const;

  Ref<RopeJoint> cable_;

  bool warnedNoTree_ = false;
};

}  // namespace bw::game
