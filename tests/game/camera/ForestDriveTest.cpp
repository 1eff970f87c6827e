#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/generators/TerrainShape.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SmoothFollow.h"
#include "game/camera/CanopyVolume.h"
#include "tests/support/LevelFixture.h"

namespace bw::game {
namespace {

// A tree as the check sees it, read once: its trunk and its crown in world terms (trees stand
// upright and unscaled where the forest plants them).
struct Tree {
  Vector3 foot;  // the trunk's axis at its lower cap's centre
  float trunkLength, trunkRadius;
  float crownBase, crownTop, baseRadius, topRadius;  // world heights and radii

  bool InTrunk(Vector3 p) const {
    const float y = std::clamp(p.y, foot.y, foot.y + trunkLength);
    return (p - Vector3{foot.x, y, foot.z}).sqrMagnitude() < trunkRadius * trunkRadius;
  }
  bool InCrown(Vector3 p) const {
    if (p.y < crownBase || p.y > crownTop) return false;
    const float r = baseRadius + (topRadius - baseRadius) * (p.y - crownBase) / (crownTop - crownBase);
    const float dx = p.x - foot.x, dz = p.z - foot.z;
    return dx * dx + dz * dz < r * r;
  }
};

std::vector<Tree> TreesOf(World& world) {
  std::vector<Tree> out;
  for (GameObject* o : world.FindGameObjectsWithTag("Tree")) {
    const auto* trunk = o->GetComponent<CapsuleCollider>();
    const auto* crown = o->GetComponent<CanopyVolume>();
    if (!trunk || !crown) continue;
    const Vector3 at = o->transform().position() + trunk->center();
    const float half = trunk->height() * 0.5f - trunk->radius();
    out.push_back({at - Vector3{0, half, 0}, 2.f * half, trunk->radius(), o->transform().position().y + crown->base,
                   o->transform().position().y + crown->top, crown->baseRadius, crown->topRadius});
  }
  return out;
}

// What went wrong how often, and where the first time.
struct Offences {
  int count = 0;
  std::string first;

  void Add(int frame, Vector3 at) {
    if (count++ == 0)
      first = "first at frame " + std::to_string(frame) + ", camera at (" + std::to_string(at.x) + ", " +
              std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
  }
};

TEST(ForestDrive, TheChaseCameraNeverEndsUpInATrunkACrownOrTheGround) {
  test::LevelFixture level(true);
  level.StartLevel();
  World& world = *level.tw;
  const std::vector<Tree> trees = TreesOf(world);
  ASSERT_GT(trees.size(), 400u);
  const auto* terrain = world.FindObjectOfType<content::TerrainShape>();
  ASSERT_TRUE(terrain);
  Transform& truck = level.truck().transform();

  // Full throttle, a hard left off the track and into the trees, then on through them.
  // Stage 0 opens at P for the gear lesson: the knob to D first.
  world.input().QueueKeyDown("4");
  level.tw.Step();
  world.input().QueueKeyUp("4");
  world.input().QueueKeyDown("w");
  world.input().QueueKeyDown("a");
  Offences inTrunk, inCrown, underGround;
  int pathInTrees = 0;  // frames the follower alone would have put the camera in a tree
  float farthest = 0.f;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    if (frame == 60 * 9) world.input().QueueKeyUp("a");
    if (frame == 60 * 14) world.input().QueueKeyDown("d");
    if (frame == 60 * 16) world.input().QueueKeyUp("d");
    level.tw.Step();
    const Camera* cam = Camera::main(world);
    ASSERT_TRUE(cam);
    const Vector3 p = cam->transform().position();
    const Vector3 path = cam->GetComponent<SmoothFollow>()->pathPosition();
    if (std::any_of(trees.begin(), trees.end(), [&](const Tree& t) { return t.InTrunk(path) || t.InCrown(path); }))
      ++pathInTrees;
    if (std::any_of(trees.begin(), trees.end(), [&](const Tree& t) { return t.InTrunk(p); })) inTrunk.Add(frame, p);
    if (std::any_of(trees.begin(), trees.end(), [&](const Tree& t) { return t.InCrown(p); })) inCrown.Add(frame, p);
    if (p.y < terrain->HeightAt(p.x, p.z)) underGround.Add(frame, p);
    farthest = std::max(farthest, terrain->RoadDistance(truck.position().x, truck.position().z));
  }
  // Otherwise the drive proves nothing.
  EXPECT_GT(farthest, 30.f) << "the truck left the track";
  EXPECT_GT(pathInTrees, 0) << "the camera's way led through the trees";

  EXPECT_EQ(inTrunk.count, 0) << "frames with the camera in a trunk, " << inTrunk.first;
  EXPECT_EQ(inCrown.count, 0) << "frames with the camera in a crown, " << inCrown.first;
  EXPECT_EQ(underGround.count, 0) << "frames with the camera under the ground, " << underGround.first;
}

}  // namespace
}  // namespace bw::game
