/*
 * Builds a seated figure as a chain of child objects and hands the joints to an Animator on its
 * root. Build makes the root and, in a drawn world, the three materials, then passes both to
 * BuildOn, which can also take a root that exists already. BuildOn makes each bone after its
 * parent, because positions are local to the parent, and captures the rest pose last.
 */
#include "content/visuals/HumanoidRig.h"

#include <memory>

#include "content/visuals/MeshBuilder.h"
#include "content/visuals/RenderCheck.h"
#include "content/visuals/StandardMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace bw::content {

namespace {

// Makes bones, and when clothes are given gives each a box from its joint towards the next one.
class BoneMaker {
 public:
  BoneMaker(World& world, const HumanoidRig::Clothes& clothes) : world_(world), clothes_(clothes) {}

  enum class Cloth { Shirt, Trousers, Skin };

  // A bone at `at` in its parent; its box runs from the joint along `extent` at `thickness`.
  Transform& Bone(const std::string& name, Transform& parent, Vector3 at, Vector3 extent, Vector2 thickness,
                  Cloth cloth) {
    Transform& bone = world_.CreateGameObject(name, &parent).transform();
    bone.SetLocalPosition(at);
    // All three materials must be set: with even one of them null the bone still exists, but gets
    // no mesh or renderer.
    if (clothes_.drawn()) {
      MeshBuilder b;
      b.Beam(0, Vector3::zero(), extent, thickness);
      bone.gameObject().AddComponent<MeshFilter>().SetSharedMesh(b.Build(name));
      bone.gameObject().AddComponent<MeshRenderer>().SetSharedMaterial(cloth == Cloth::Shirt      ? clothes_.shirt
                                                                       : cloth == Cloth::Trousers ? clothes_.trousers
                                                                                                  : clothes_.skin);
    }
    return bone;
  }

 private:
  World& world_;
  // A copy, sharing ownership of the materials; the world is only referenced and must outlive the
  // maker.
  HumanoidRig::Clothes clothes_;
};

}  // namespace

Animator& HumanoidRig::Build(World& world, const std::string& name, Transform* parent, Color shirt) {
  Clothes clothes;
  // Otherwise the clothes stay empty, and BuildOn makes the same bones without boxes.
  if (WorldIsDrawn(world)) {
    clothes.shirt = StandardMaterial("Shirt", shirt);
    clothes.trousers = StandardMaterial("Trousers", kTrousers);
    clothes.skin = StandardMaterial("Skin", kSkin);
  }
  return BuildOn(world.CreateGameObject(name, parent), clothes);
}

// Call once per root: bones are made without looking for earlier ones, so a second call would add
// another set and point the animator at that.
Animator& HumanoidRig::BuildOn(GameObject& root, const Clothes& clothes) {
  using Cloth = BoneMaker::Cloth;
  BoneMaker make(root.world(), clothes);
  Animator* existing = root.GetComponent<Animator>();
  Animator& animator = existing ? *existing : root.AddComponent<Animator>();

  Transform& hips = make.Bone("Hips", root.transform(), {0, 0.1f, 0}, {0, 0.12f, 0}, {0.34f, 0.24f}, Cloth::Trousers);
  Transform& spine = make.Bone("Spine", hips, {0, 0.1f, 0}, {0, 0.48f, 0}, {0.38f, 0.22f}, Cloth::Shirt);
  animator.head = &make.Bone("Head", spine, {0, 0.5f, 0}, {0, 0.24f, 0}, {0.2f, 0.22f}, Cloth::Skin);

  for (float side : {1.f, -1.f}) {
    const bool right = side > 0;
    const std::string s = right ? "Right" : "Left";
    // Each joint sits where its parent's length ends, so changing a length constant moves box and
    // child together. The elbow is at 0.1 + 0.1 + 0.45 - 0.28 = 0.37 above the root.
    Transform& upper = make.Bone(s + "UpperArm", spine, {side * 0.23f, 0.45f, 0}, {0, -kUpperArm, 0}, {0.09f, 0.09f},
                                 Cloth::Shirt);
    Transform& fore = make.Bone(s + "Forearm", upper, {0, -kUpperArm, 0}, {0, 0, kForearm}, {0.08f, 0.08f}, Cloth::Shirt);
    Transform& hand = make.Bone(s + "Hand", fore, {0, 0, kForearm}, {0, 0, 0.1f}, {0.08f, 0.03f}, Cloth::Skin);
    // The foot joint ends up 0.44 ahead of the root and 0.1 - 0.44 = -0.34 below it.
    Transform& thigh = make.Bone(s + "Thigh", hips, {side * 0.1f, 0, 0}, {0, 0, kThigh}, {0.15f, 0.15f}, Cloth::Trousers);
    Transform& shin = make.Bone(s + "Shin", thigh, {0, 0, kThigh}, {0, -kShin, 0}, {0.11f, 0.11f}, Cloth::Trousers);
    Transform& foot = make.Bone(s + "Foot", shin, {0, -kShin, 0}, {0, 0, 0.24f}, {0.1f, 0.07f}, Cloth::Trousers);
    if (right) {
      animator.rightUpperArm = &upper, animator.rightForearm = &fore, animator.rightHand = &hand;
      animator.rightThigh = &thigh, animator.rightShin = &shin, animator.rightFoot = &foot;
    } else {
      // The left leg has bones but is not handed to the animator.
      animator.leftUpperArm = &upper, animator.leftForearm = &fore, animator.leftHand = &hand;
    }
  }
  // Must follow the loop, when the bones are in place and the pointers set.
  animator.CaptureRestPose();
  return animator;
}

}  // namespace bw::content
