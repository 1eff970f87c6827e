/*
 * Casts rays and spheres into small scenes whose hit points can be worked out by hand, and checks
 * what is hit, where, and with which body, material or normal. The tests cover layer and trigger
 * filtering, child colliders of one body, heightfields, sphere casts and static colliders moved
 * through their transforms. Most cast straight down from y = 10, so the expected distance is 10
 * minus the height of the surface. Apart from the moving colliders, the scenes are queried without
 * a physics step, so new objects must be visible to queries at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

const Vector3 kDown{0, -1, 0};

// Has no Rigidbody, so the block is static; its default size is 1, which puts its faces half a
// metre from the given position.
BoxCollider& Block(World& w, const char* name, Vector3 position, int layer = 0) {
  GameObject& o = w.CreateGameObject(name);
  o.layer = layer;
  o.transform().SetPosition(position);
  return o.AddComponent<BoxCollider>();
}

// ---- what a ray may hit ------------------------------------------------------------------------

struct MaskCase {
  const char* name;
  int layer;
  bool trigger;
  // One bit per layer: layer 8 is let through by 1u << 8. The test adds the bit of layer 0 for the
  // ground.
  std::uint32_t mask;
  QueryTriggerInteraction triggers;
  // True when the block is expected, false when the ray should go on to the ground.
  bool hits;
};

class PhysicsRaycastFilter : public ::testing::TestWithParam<MaskCase> {};

// A block above the ground: the ray reports the block when the filter lets it through and
// the ground beneath it otherwise.
TEST_P(PhysicsRaycastFilter, HitsOnlyWhatTheMaskAndTriggerRuleAllow) {
  const MaskCase& c = GetParam();
  TestWorld w;
  BoxCollider& ground = Ground(*w);
  BoxCollider& block = Block(*w, "Block", {0, 3, 0}, c.layer);
  block.SetTrigger(c.trigger);
  RaycastHit hit;
  // The extra bit keeps the ground, on layer 0, within reach, so a filtered block still leaves
  // something to hit. With 1u << 9 alone the ray would find nothing and the assertion would fail.
  ASSERT_TRUE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit, c.mask | 1u, c.triggers));
  EXPECT_EQ(hit.collider.get(), c.hits ? &block : &ground);
  // The block's top is at 3 + 0.5 = 3.5, so the ray travels 10 - 3.5 = 6.5; the ground's top is at
  // 0, a distance of 10.
  EXPECT_NEAR(hit.distance, c.hits ? 6.5f : 10.f, 1e-3f);
  EXPECT_NEAR(hit.point.y, c.hits ? 3.5f : 0.f, 1e-3f);
  EXPECT_GT(hit.normal.y, 0.99f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRaycastFilter,
    ::testing::Values(MaskCase{"DefaultLayer", 0, false, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true},
                      MaskCase{"IgnoreRaycastByDefault", 2, false, kDefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore, false},
                      MaskCase{"IgnoreRaycastAskedFor", 2, false, 1u << 2, QueryTriggerInteraction::Ignore, true},
                      MaskCase{"LayerOutsideMask", 8, false, 1u << 9, QueryTriggerInteraction::Ignore, false},
                      MaskCase{"LayerInMask", 8, false, 1u << 8, QueryTriggerInteraction::Ignore, true},
                      MaskCase{"TriggerIgnored", 0, true, kAllLayers, QueryTriggerInteraction::Ignore, false},
                      MaskCase{"TriggerCollide", 0, true, kAllLayers, QueryTriggerInteraction::Collide, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The default arguments are the default mask and ignoring triggers.
TEST(PhysicsRaycastFilter, DefaultsSkipIgnoreRaycastLayer) {
  TestWorld w;
  Block(*w, "Hidden", {0, 0, 0}, kIgnoreRaycastLayer);
  RaycastHit hit;
  // There is no ground in this scene, so skipping the block means no hit at all.
  EXPECT_FALSE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit));
  EXPECT_TRUE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit, kAllLayers));
  // The block's top is 9.5 m below the origin, out of reach of a 5 m ray even with its layer
  // allowed.
  EXPECT_FALSE(Physics::Raycast(*w, {0, 10, 0}, kDown, 5, hit, kAllLayers)) << "stops at maxDistance";
}

// A vehicle's ray skips its own chassis and finds the ground under it; RaycastAll sees both.
TEST(PhysicsRaycastFilter, IgnoringABodyFindsWhatIsBehindIt) {
  TestWorld w;
  BoxCollider& ground = Ground(*w);
  Rigidbody& chassis = Box(*w, "Chassis", {0, 3, 0}, {2, 1, 4});
  chassis.SetKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit));
  EXPECT_EQ(hit.rigidbody.get(), &chassis);
  ASSERT_TRUE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit, QueryFilter::IgnoringBody(chassis)));
  EXPECT_EQ(hit.collider.get(), &ground);
  // The ground has no body, so the hit's transform is that of the collider's own object.
  EXPECT_EQ(hit.transform(), &ground.transform());

  auto all = Physics::RaycastAll(*w, {0, 10, 0}, kDown, 100);
  ASSERT_EQ(all.size(), 2u);
  // The results run from near to far: the chassis top at 6.5 m comes before the ground at 10 m.
  EXPECT_EQ(all[0].rigidbody.get(), &chassis);
  EXPECT_EQ(all[1].collider.get(), &ground);
}

// Rays name the child collider of a compound body, also after Bullet reorders the children
// when one leaves. The panels differ in height so a shape put in another one's place shows.
TEST(PhysicsRaycastFilter, NamesTheChildColliderOfABody) {
  TestWorld w;
  GameObject& truck = w->CreateGameObject("Truck");
  truck.transform().SetPosition({0, 2, 0});
  auto& body = truck.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  std::vector<BoxCollider*> panels;
  for (int i = 0; i < 3; ++i) {
    GameObject& panel = w->CreateGameObject("Panel" + std::to_string(i), &truck.transform());
    // Centres at x = -3, 0 and 3 with a width of 1 leave gaps, so a ray at one panel cannot touch
    // its neighbour.
    panel.transform().SetLocalPosition({-3.f + 3.f * i, 0, 0});
    panels.push_back(&panel.AddComponent<BoxCollider>());
    panels.back()->SetSize({1, 1.f + i, 1});
  }
  // Casts down at x and expects the panel with that index, or a miss when the index is negative;
  // nothing lies below the truck to catch the ray.
  auto expectPanel = [&](float x, int index) {
    RaycastHit hit;
    bool found = Physics::Raycast(*w, {x, 10, 0}, kDown, 100, hit);
    if (index < 0) {
      EXPECT_FALSE(found) << "at x = " << x;
      return;
    }
    ASSERT_TRUE(found) << "at x = " << x;
    EXPECT_EQ(hit.collider.get(), panels[static_cast<size_t>(index)]) << "at x = " << x;
    // Panel heights of 1, 2 and 3 around y = 2 put the tops at 2.5, 3 and 3.5.
    EXPECT_NEAR(hit.point.y, 2.f + (1.f + index) * 0.5f, 1e-3f) << "at x = " << x;
  };
  expectPanel(-3, 0);
  expectPanel(0, 1);
  expectPanel(3, 2);
  // Removing the first child is the telling case: Bullet fills the gap with the last one, so panel
  // 2 changes its index. A stale index would make the ray at x = 3 name the wrong collider.
  panels[0]->SetEnabled(false);
  expectPanel(-3, -1);
  expectPanel(0, 1);
  expectPanel(3, 2);
  panels[0]->SetEnabled(true);
  expectPanel(-3, 0);
  EXPECT_EQ(panels[0]->attachedRigidbody(), &body);
}

// ---- heightfield ---------------------------------------------------------------------------

struct HeightCase {
  float x, z;
};

class PhysicsRaycastTerrain : public ::testing::TestWithParam<HeightCase> {};

// A 5 x 5 grid over 40 x 40 m with its corner at (-20, 1, -20), heights rising 0.1 per column
// and 0.2 per row, scaled by 2: the surface is a plane, so every point has an exact height.
TEST_P(PhysicsRaycastTerrain, HitsTheHeightOfTheGrid) {
  auto [x, z] = GetParam();
  TestWorld w;
  GameObject& land = w->CreateGameObject("Land");
  land.transform().SetPosition({-20, 1, -20});
  auto& terrain = land.AddComponent<TerrainCollider>();
  std::vector<float> heights;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column) heights.push_back(0.1f * column + 0.2f * row);
  // Five samples a side make four cells, so 40 m gives 10 m per cell. Heights are listed row by
  // row, with columns along x and rows along z.
  terrain.SetHeights(5, heights);
  terrain.SetSize(40, 40);
  terrain.SetHeightScale(2);
  terrain.SetSharedMaterial(PhysicsWorld::Of(*w).materials().Get("Mud"));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {x, 50, z}, kDown, 100, hit));
  // At (0, 0) both column and row are 2, so the height is 1 + 2 * (0.2 + 0.4) = 2.2.
  float expected = 1.f + 2.f * (0.1f * (x + 20.f) / 10.f + 0.2f * (z + 20.f) / 10.f);
  EXPECT_NEAR(hit.point.y, expected, 1e-3f);
  EXPECT_EQ(hit.collider.get(), &terrain);
  ASSERT_TRUE(hit.material);
  EXPECT_EQ(hit.material->name, "Mud");
  // The plane's normal: (-0.02, 1, -0.04), normalised.
  EXPECT_NEAR(hit.normal.x, -0.02f, 1e-3f);
  // The slopes are 2 * 0.1 / 10 = 0.02 along x and 2 * 0.2 / 10 = 0.04 along z. The normal's
  // length is about 1.001, so normalising changes these numbers by far less than the tolerance.
  EXPECT_NEAR(hit.normal.z, -0.04f, 1e-3f);
}

// A corner, an inner grid point, a spot just inside the far edge and two points within cells,
// where the height has to be interpolated.
INSTANTIATE_TEST_SUITE_P(Points, PhysicsRaycastTerrain,
                         ::testing::Values(HeightCase{-20, -20}, HeightCase{0, 0}, HeightCase{19.9f, 19.9f},
                                           HeightCase{-13.3f, 7.7f}, HeightCase{5.f, -15.f}));

// The grid starts at its object's position and extends towards +x and +z, here from 0 to 10, so x
// = -1 and z = 11 are each 1 m outside.
TEST(PhysicsRaycastTerrain, MissesOutsideTheGrid) {
  TestWorld w;
  auto& terrain = w->CreateGameObject("Land").AddComponent<TerrainCollider>();
  terrain.SetHeights(2, {0, 0, 0, 0});
  terrain.SetSize(10, 10);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(*w, {5, 10, 5}, kDown, 100, hit));
  EXPECT_FALSE(Physics::Raycast(*w, {-1, 10, 5}, kDown, 100, hit));
  EXPECT_FALSE(Physics::Raycast(*w, {5, 10, 11}, kDown, 100, hit));
}

// ---- sphere casts --------------------------------------------------------------------------------

TEST(PhysicsRaycastSphere, StopsWhereTheSphereTouches) {
  TestWorld w;
  BoxCollider& ground = Ground(*w);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(*w, {1, 5, 0}, 0.5f, kDown, 10, hit));
  EXPECT_EQ(hit.collider.get(), &ground);
  // The distance is how far the centre travels: 5 - 0.5 = 4.5. The hit point is on the ground, not
  // at the centre, and a limit of 4 stops the sphere before it touches.
  EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
  EXPECT_NEAR(hit.point.y, 0.f, 0.01f);
  EXPECT_FALSE(Physics::SphereCast(*w, {1, 5, 0}, 0.5f, kDown, 4, hit));
}

// ---- static colliders follow what moves them -----------------------------------------------

struct StaticMoveCase {
  const char* name;
  // Receives the whole hierarchy so that a case can move whichever part it is about.
  std::function<void(Transform& block, Transform& holder, Transform& top, Transform& other)> move;
};

class StaticColliderMoves : public ::testing::TestWithParam<StaticMoveCase> {};

// A static block two levels down: whatever moves it (itself, an ancestor, a new parent) takes
// its collider along at the next physics step, and it is no longer where it was.
TEST_P(StaticColliderMoves, TheColliderIsWhereItsTransformIs) {
  TestWorld w;
  Transform& top = w->CreateGameObject("Top").transform();
  Transform& holder = w->CreateGameObject("Holder", &top).transform();
  // The 4 m offset between top and holder matters for the turning case: a quarter turn of the top
  // swings the block about 4 m sideways in x, whereas a block on the axis would not move.
  top.SetPosition({0, 0, -4});
  holder.SetLocalPosition({0, 0, 4});  // the block starts at the origin
  Transform& other = w->CreateGameObject("Other").transform();
  other.SetPosition({8, 0, 0});
  BoxCollider& block = Block(*w, "Block", {0, 0, 0});
  block.transform().SetParent(&holder, false);
  // Lets the collider settle at its starting place, so the later miss there shows that it really
  // moved.
  w.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit));
  GetParam().move(block.transform(), holder, top, other);
  w.Step();
  // Read back from the transform, so the check works for a case without knowing its destination.
  const Vector3 at = block.transform().position();
  ASSERT_GT(std::fabs(at.x), 2.f) << "the case must move the block away";
  // Nothing else in the scene has a collider, so a hit here could only be the block's old shape.
  EXPECT_FALSE(Physics::Raycast(*w, {0, 10, 0}, kDown, 100, hit)) << "still where it was";
  ASSERT_TRUE(Physics::Raycast(*w, {at.x, 10, at.z}, kDown, 100, hit));
  EXPECT_EQ(hit.collider.get(), &block);
}

// The cases end at an x of 5, 5, 4 (in size) and 8. The new parent is given with false so that the
// block keeps its local position and lands on that parent; keeping its world position would leave
// it at the origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaticColliderMoves,
    ::testing::Values(
        StaticMoveCase{"ItsOwnPosition", [](Transform& b, Transform&, Transform&, Transform&) { b.SetLocalPosition({5, 0, 0}); }},
        StaticMoveCase{"ItsParent", [](Transform&, Transform& h, Transform&, Transform&) { h.SetPosition({5, 0, 0}); }},
        StaticMoveCase{"TheTopTurning",
                       [](Transform&, Transform&, Transform& t, Transform&) { t.SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        StaticMoveCase{"ANewParent", [](Transform& b, Transform&, Transform&, Transform& o) { b.SetParent(&o, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
