/*
 * Follows game objects through scene unload, deactivation, instantiation and layer changes, and
 * checks that Bullet's world keeps up. The tests build a small scene in a TestWorld, change it,
 * and then compare object and constraint counts, ray hits or resting positions. The counts come
 * straight from the dynamics world, so a body or joint left behind shows up even where no ray
 * would find it.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// A body counts once here however many child colliders it carries, while a collider without a body
// counts as an object of its own.
int BulletObjects(World& w) { return PhysicsWorld::Of(w).dynamics().getNumCollisionObjects(); }
int BulletConstraints(World& w) { return PhysicsWorld::Of(w).dynamics().getNumConstraints(); }

// Unloading a scene takes its bodies, colliders and joints out of Bullet; what survives scene
// changes stays and keeps simulating.
TEST(PhysicsLifecycle, SceneUnloadRemovesThatScenesObjects) {
  TestWorld w;
  BuildList list;
  list.Add("Empty", [](SceneSteps&) {});
  w->scenes().SetBuildList(std::move(list));

  Ground(*w);
  Rigidbody& crate = Box(*w, "Crate", {0, 3, 0});
  auto& hinge = crate.gameObject().AddComponent<HingeJoint>();
  hinge.SetAxis({0, 0, 1});
  Rigidbody& kept = Box(*w, "Kept", {10, 3, 0});
  // The ground goes away with the scene, so gravity would make this body fall once it is alone.
  kept.SetUseGravity(false);
  kept.SetVelocity({1, 0, 0});
  w->DontDestroyOnLoad(kept.gameObject());
  w.Step(2);
  // Ground, crate and kept make three; the hinge has no connected body, so it ties the crate to
  // the world.
  ASSERT_EQ(BulletObjects(*w), 3);
  ASSERT_EQ(BulletConstraints(*w), 1);

  w->scenes().LoadScene("Empty");
  w.Step(2);
  EXPECT_EQ(BulletObjects(*w), 1);
  EXPECT_EQ(BulletConstraints(*w), 0);
  float x = kept.position().x;
  w.Step(30);
  // 30 frames of 1/60 s are 0.5 s, which at 1 m/s is 0.5 m.
  EXPECT_NEAR(kept.position().x - x, 0.5f, 0.02f);
}

// An object switched off leaves the simulation with its children and comes back where it was.
TEST(PhysicsLifecycle, DeactivatedObjectsLeaveAndReturn) {
  TestWorld w;
  Ground(*w);
  Rigidbody& crate = Box(*w, "Crate", {0, 0.5f, 0});
  GameObject& lid = w->CreateGameObject("Lid", &crate.transform());
  lid.transform().SetLocalPosition({0, 1, 0});
  auto& lidShape = lid.AddComponent<BoxCollider>();
  w.Step(10);
  ASSERT_EQ(BulletObjects(*w), 2);

  crate.gameObject().SetActive(false);
  // No step runs between the switch and the count, so the removal has to take effect at once.
  EXPECT_EQ(BulletObjects(*w), 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Ground");

  crate.gameObject().SetActive(true);
  EXPECT_EQ(BulletObjects(*w), 2);
  ASSERT_TRUE(Physics::Raycast(*w, {0, 10, 0}, {0, -1, 0}, 20, hit));
  // The lid's top is at 0.5 + 1 + 0.5 = 2, above the crate's at 1, so the ray names the child
  // collider but the parent's body.
  EXPECT_EQ(hit.collider.get(), &lidShape);
  EXPECT_EQ(hit.rigidbody.get(), &crate);
  w.Step(30);
  EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
}

// A copy of a template is a body of its own: its colliders and its joint point at the copy.
TEST(PhysicsLifecycle, InstantiatedCopiesSimulateOnTheirOwn) {
  TestWorld w;
  GameObject& prefab = w->CreateGameObject("Pendulum");
  // Switched off before it gets any components, so the template itself never enters the
  // simulation.
  prefab.SetActive(false);
  GameObject& bob = w->CreateGameObject("Bob", &prefab.transform());
  bob.transform().SetLocalPosition({0, -2, 0});
  bob.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
  prefab.AddComponent<Rigidbody>();
  auto& hinge = prefab.AddComponent<HingeJoint>();
  hinge.SetAxis({0, 0, 1});
  ASSERT_EQ(BulletObjects(*w), 0);

  GameObject& a = w->Instantiate(prefab, Vector3{0, 10, 0}, Quaternion::identity());
  GameObject& b = w->Instantiate(prefab, Vector3{5, 10, 0}, Quaternion::identity());
  a.SetActive(true);
  b.SetActive(true);
  // At 2 m from the pivot, 4 m/s becomes a spin of about 4 / 2 = 2 rad/s, part of which is still
  // left after half a second.
  b.GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});  // the bob, 2 m below the pivot
  w.Step(30);
  EXPECT_EQ(BulletObjects(*w), 2);
  EXPECT_EQ(BulletConstraints(*w), 2);
  EXPECT_NEAR(a.transform().position().y, 10.f, 0.02f) << "held by its own hinge";
  EXPECT_NEAR(a.GetComponent<Rigidbody>()->angularVelocity().z, 0.f, 1e-3f);
  EXPECT_GT(std::fabs(b.GetComponent<Rigidbody>()->angularVelocity().z), 0.5f) << "swings alone";
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {0, 20, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.rigidbody.get(), a.GetComponent<Rigidbody>());
}

// Layers told to ignore each other pass through one another; others still collide.
TEST(PhysicsLifecycle, IgnoredLayersPassThrough) {
  TestWorld w;
  Physics::IgnoreLayerCollision(*w, 9, 10);
  // Asked with the layers swapped, because the rule holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(*w, 10, 9));
  BoxCollider& ground = Ground(*w);
  ground.gameObject().layer = 10;
  Rigidbody& ghost = Box(*w, "Ghost", {0, 1, 0});
  ghost.gameObject().layer = 9;
  Rigidbody& solid = Box(*w, "Solid", {3, 1, 0});
  w.Step(60);
  // The slab fills y from -1 to 0; a free fall of 1 s from y = 1 ends near -3.9, well below it.
  EXPECT_LT(ghost.position().y, -1.f);
  EXPECT_NEAR(solid.position().y, 0.5f, 0.02f);

  Physics::IgnoreLayerCollision(*w, 9, 10, false);
  ghost.SetPosition({0, 1, 0});
  // Clears the speed gained in the long fall, so the box drops from rest onto the ground.
  ghost.SetVelocity({});
  w.Step(60);
  EXPECT_NEAR(ghost.position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace bw::test
