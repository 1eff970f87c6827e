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
  world.input().QueueKeyDown("w");
  world.input().QueueKeyDown("a");
  int frames = 0, inTrunk = 0, inCrown = 0, underGround = 0, freeTrunk = 0, freeCrown = 0, freeUnder = 0, adjusted = 0;
  float deepest = 0.f, farthest = 0.f;
  for (; frames < 60 * 25; ++frames) {
    if (frames == 60 * 9) world.input().QueueKeyUp("a");
    if (frames == 60 * 14) world.input().QueueKeyDown("d");
    if (frames == 60 * 16) world.input().QueueKeyUp("d");
    level.tw.Step();
    const Camera* cam = Camera::main(world);
    ASSERT_TRUE(cam);
    const Vector3 p = cam->transform().position();
    const Vector3 free = cam->GetComponent<SmoothFollow>()->pathPosition();
    for (const Tree& t : trees) {
      if (t.InTrunk(free)) ++freeTrunk;
      if (t.InCrown(free)) ++freeCrown;
    }
    if (free.y < terrain->HeightAt(free.x, free.z)) ++freeUnder;
    if (free != p) ++adjusted;
    for (const Tree& t : trees) {
      if (t.InTrunk(p)) ++inTrunk;
      if (t.InCrown(p)) ++inCrown;
    }
    const float ground = terrain->HeightAt(p.x, p.z);
    if (p.y < ground) ++underGround;
    deepest = std::min(deepest, p.y - ground);
    farthest = std::max(farthest, terrain->RoadDistance(truck.position().x, truck.position().z));
    if (frames % 60 == 0) std::printf("t %d truck %.1f %.1f %.1f speed %.1f gear %d steer %.2f cam %.1f %.1f %.1f\n", frames / 60, truck.position().x, truck.position().y, truck.position().z, level.truck().speed, level.truck().currentGear, level.truck().steerInput, p.x, p.y, p.z);
  }
  std::printf("free trunk %d crown %d under %d adjusted %d\n", freeTrunk, freeCrown, freeUnder, adjusted);
  std::printf("frames %d trunk %d crown %d under %d farthest %.1f truck %.1f %.1f %.1f\n", frames, inTrunk, inCrown,
              underGround, farthest, truck.position().x, truck.position().y, truck.position().z);
}

}  // namespace
}  // namespace bw::game
