#include "game/camera/CamProbe.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SmoothFollow.h"
#include "game/camera/CamCover.h"
#include "game/camera/CanopyVolume.h"
#include "game/camera/Camer.h"
#include "tests/engine/core/Approx.h"  // prints vectors
#include "tests/game/logging/CraneLevel.h"

namespace bw::game {
namespace {

using test::CraneLevel;

// A forest tree: a trunk from the ground to 12 m and a crown from 2.5 m to 14 m, 2.7 m wide at
// the bottom.
GameObject& CrownedTree(CraneLevel& crane, Vector3 foot) {
  GameObject& tree = crane.PlantTree(foot + Vector3(0, 6, 0));
  auto& crown = tree.AddComponent<CanopyVolume>();
  crown.base = -3.5f;
  crown.top = 8;
  crown.SetEnabled(false);  // measured again with its own shape
  crown.SetEnabled(true);
  return tree;
}

bool InTree(const GameObject& tree, Vector3 p) {
  const auto& trunk = *tree.GetComponent<CapsuleCollider>();
  const Vector3 axis = tree.transform().position();
  const float dx = p.x - axis.x, dz = p.z - axis.z;
  return tree.GetComponent<CanopyVolume>()->Contains(p) || dx * dx + dz * dz < trunk.radius() * trunk.radius();
}

TEST(CamProbe, TheChaseViewIsLeftAloneUnlessTheCameraWouldBeInSomething) {
  enum Outcome { Left, OutOfTheTree, BeforeTheWall };
  struct Case {
    const char* name;
    // Puts something in relation to the pivot and where the follower puts the camera.
    std::function<GameObject*(CraneLevel&, Vector3 pivot, Vector3 camera)> place;
    Outcome outcome;
  } cases[] = {
      {"open ground", [](CraneLevel&, Vector3, Vector3) -> GameObject* { return nullptr; }, Left},
      {"a tree between the truck and the camera",
       [](CraneLevel& crane, Vector3 pivot, Vector3 camera) {
         const Vector3 half = (pivot + camera) * 0.5f;
         return &CrownedTree(crane, {half.x, 0, half.z});
       },
       Left},
      {"a tree where the camera would be",
       [](CraneLevel& crane, Vector3, Vector3 camera) { return &CrownedTree(crane, {camera.x, 0, camera.z}); },
       OutOfTheTree},
      {"a wall across the line",
       [](CraneLevel& crane, Vector3 pivot, Vector3 camera) {
         GameObject& wall = crane.world().CreateGameObject("Wall");
         const Vector3 across = Vector3::Cross(camera - pivot, Vector3::up()).normalized();
         wall.transform().SetPosition((pivot + camera) * 0.5f);
         wall.transform().LookAt(wall.transform().position() + across);
         wall.AddComponent<BoxCollider>().SetSize({0.4f, 4, 10});  // clear of the truck below
         return &wall;
       },
       BeforeTheWall},
  };
  for (const Case& c : cases) {
    CraneLevel crane(CraneLevel::Truck::Game);
    crane.rig().cover()->work = false;  // no sidestep: the follower's place stays put
    crane.RunFor(1);
    const SmoothFollow& follow = *crane.rig().smooth;
    const Transform& pivotPoint = crane.level.Object("CamPivot").transform();
    GameObject* thing = c.place(crane, pivotPoint.position(), follow.pathPosition());
    int moved = 0;
    for (int frame = 0; frame < 30; ++frame) {
      crane.Step();
      if (Vector3::Distance(crane.camera().position(), follow.pathPosition()) > 1e-3f) ++moved;
    }
    const Vector3 at = crane.camera().position(), wanted = follow.pathPosition(), pivot = pivotPoint.position();
    if (c.outcome == Left) {
      EXPECT_EQ(moved, 0) << c.name << ": frames the camera was moved off the follower's place";
      continue;
    }
    // Pulled in along the line from the pivot, short of where it would be.
    const Vector3 in = at - pivot, out = wanted - pivot;
    EXPECT_LT(in.magnitude(), out.magnitude() - 0.5f) << c.name;
    EXPECT_GT(Vector3::Dot(in.normalized(), out.normalized()), 0.999f) << c.name << ": off the line";
    if (c.outcome == OutOfTheTree) {
      EXPECT_FALSE(InTree(*thing, at)) << c.name << ": camera at " << at;
    } else {
      EXPECT_LT(in.magnitude(), (thing->transform().position() - pivot).magnitude() - 0.3f) << c.name;
    }
  }
}

}  // namespace
}  // namespace bw::game
