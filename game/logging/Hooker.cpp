/*
 * Runs the winch as two states chosen by Connected. ConnectMe swaps the tree and starts
 * TightenCable, which after a short wait picks up the new tree from TreeChanger, sets Connected
 * and ties the rope. From then on Update calls Winch each frame, until the reach check there calls
 * LetGo; otherwise it calls Slack, which puts line, slider, panel and sound back to rest.
 */
#include "game/logging/Hooker.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeJoint.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/camera/Camer.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/logging/HookReach.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeHookFinder.h"
#include "game/truck/IKControl.h"

namespace bw::game {

void Hooker::Start() {
  myline = GetComponent<LineRenderer>();
  if (!myline) SceneWarning(*this, "no LineRenderer beside the hook; no cable is drawn");
  // The panel starts hidden, so look among hidden objects too.
  Wrench = world().FindIncludingInactive(names::kWrench);
  GameObject* hook = world().FindWithTag(tags::kHookPoint);
  if (!hook) {
    SceneWarning(*this, "no object tagged \"HookPoint\"; the winch pulls nothing");
    // Hook and Truck stay null, which the later steps check for.
    return;
  }
  Hook = hook->transform();
  myAudio = hook->GetComponent<AudioSource>();
  if (myAudio) {
    // The winch is heard as loud in every view, cab or chase.
    myAudio->SetSpatialBlend(0.f);
    myAudio->SetClip(engineSound);
  }
  Truck = hook->transform().root().gameObject().GetComponent<Rigidbody>();
  if (!Truck) SceneWarning(*this, "the hook point's root has no Rigidbody; the winch does not pull the truck");
}

IKControl* Hooker::Driver() const {
  GameObject* driver = world().FindWithTag(tags::kDriver);
  return driver ? driver->GetComponent<IKControl>() : nullptr;
}

void Hooker::ConnectMe(GameObject& tre) {
  if (IKControl* ik = Driver()) ik->HoldCrank();
  if (Camer* rig = GetComponent<Camer>()) {
    rig->Target = nullptr;
    rig->ActiveSelector(rig->lastState);
  }
  // The swap must come before the coroutine reads BrandTree; the hooked object itself is destroyed
  // by it.
  if (TreeChanger* changer = GetComponent<TreeChanger>()) changer->ChangeTree(tre);
  else SceneWarning(*this, "no TreeChanger beside the hook; the tree stays as it is");
  if (TreeHookFinder* finder = GetComponent<TreeHookFinder>(); finder && finder->TreePoints)
    finder->TreePoints->gameObject().SetActive(false);
  StartCoroutine(TightenCable());
}

Routine Hooker::TightenCable() {
  co_await WaitSeconds{kConnectSeconds};
  TreeChanger* changer = GetComponent<TreeChanger>();
  GameObject* tree = changer ? changer->BrandTree.get() : nullptr;
  Tree = tree ? &tree->transform() : nullptr;
  Transform* first = Tree && Tree->childCount() > 0 ? Tree->GetChild(0) : nullptr;
  Trunk = first ? first->gameObject().GetComponent<Rigidbody>() : nullptr;
  if (Tree && !Trunk) SceneWarning(*this, "the hooked tree has no Rigidbody on its first child; only the truck is pulled");
  // The search is ended before the tree check, so it closes even when no tree is left to hang.
  if (TreeHookFinder* finder = GetComponent<TreeHookFinder>()) {
    finder->clean = true;
    finder->Searching = false;
  }
  if (!Tree) {
    SceneWarning(*this, "the physics tree is gone; nothing hangs on the hook");
    co_return;
  }
  Connected = true;
  // Each newly hooked tree may warn once again.
  warnedNoTree_ = false;
  RigCable();
}

void Hooker::RigCable() {
  // Any earlier rope goes first, so a trunk and truck are not held by two.
  DropCable();
  // Without both bodies there is no rope, but Winch still pulls whichever one exists.
  if (!Trunk || !Truck || !Hook || !Tree) return;
  RopeJoint& rope = Trunk->gameObject().AddComponent<RopeJoint>();
  rope.SetAutoConfigureConnectedAnchor(false);
  // Both anchors are local to their bodies. They mark the tree's root and the hook, the same two
  // points Winch measures between.
  rope.SetAnchor(Trunk->transform().InverseTransformPoint(Tree->position()));
  rope.SetConnectedBody(Truck.get());
  rope.SetConnectedAnchor(Truck->transform().InverseTransformPoint(Hook->position()));
  // A tree hooked at 12 units starts with a limit of 12.5. Winched in to 10, the limit falls to
  // 10.5 and stays there if the tree drifts back out.
  rope.SetMaxLength(Vector3::Distance(Hook->position(), Tree->position()) + kCableSlack);
  // The ratchet: whatever the winch gains is kept.
  rope.SetSubstepHook([](RopeJoint& r, float) { r.SetMaxLength(std::min(r.maxLength(), r.length() + kCableSlack)); });
  cable_ = &rope;
}

void Hooker::DropCable() {
  if (RopeJoint* rope = cable_.get()) world().Destroy(*rope);
  cable_ = nullptr;
}

void Hooker::LetGo() {
  // Clearing the flag is what sends the next Update to Slack, where the panel, sound and drawn
  // cable are dealt with.
  Connected = false;
  DropCable();
  if (IKControl* ik = Driver()) ik->ReleaseCrank();
}

void Hooker::Update() {
  Multipler = Power ? Power->value() : 0.f;
  if (Connected) Winch(world().time().deltaTime());
  else Slack();
}

void Hooker::Winch(float dt) {
  if (Wrench && !Wrench->activeSelf()) Wrench->SetActive(true);
  if (myAudio) {
    if (!myAudio->isPlaying()) myAudio->Play();
    // Slider at 0 gives the normal pitch of 1, at 5 it gives 1.5.
    myAudio->SetPitch(Multipler / 10.f + 1.f);
  }
  if (!Hook || !Tree) {
    // Connected stays set, so this branch is met every frame; the flag holds the warning to one.
    if (!warnedNoTree_) SceneWarning(*this, "the hook or the hooked tree is gone; the winch pulls nothing");
    warnedNoTree_ = true;
    return;
  }
  const Vector3 hook = Hook->position(), tree = Tree->position();
  // The direction is not normalised below, so distance multiplies the force. With Force 30000,
  // slider 1 and a 0.02 s frame this is 600, which makes 6000 at 10 units and 12000 at 20.
  const float pull = Force * Multipler * dt;
  // Plain forces from the frame update: the winch acts at the frame's pace, not the physics'.
  if (Truck) Truck->AddForceAtPosition((tree - hook) * pull, hook);
  // Equal and opposite to the truck's pull, but applied above the tree's root.
  if (Trunk) Trunk->AddForceAtPosition((hook - tree) * pull, tree + Vector3::up() * kPullRise);
  if (myline) {
    if (myline->positionCount() < 2) myline->SetPositionCount(2);
    myline->SetPosition(0, hook);
    myline->SetPosition(1, tree);
  }
  if (HookReach::Of(*Hook, tree).CableLetsGo()) LetGo();
}

void Hooker::Slack() {
  // Let go by any way, the tree hangs on nothing.
  if (cable_) DropCable();
  if (myline) {
    if (myline->positionCount() < 2) myline->SetPositionCount(2);
    // Both ends at one point leave the cable with no length to draw.
    myline->SetPosition(0, Vector3::zero());
    myline->SetPosition(1, Vector3::zero());
  }
  // Held at 0 while nothing hangs, so a newly hooked tree starts without pull.
  if (Power) Power->SetValue(0.f);
  if (Wrench && Wrench->activeSelf()) Wrench->SetActive(false);
  if (myAudio && myAudio->isPlaying()) myAudio->Stop();
}

}  // namespace bw::game
