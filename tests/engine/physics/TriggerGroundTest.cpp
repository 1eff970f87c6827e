#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// Flat ground of triangles at y = 0, 40 m square from the origin.
TerrainCollider& FlatTerrain(World& w) {
  auto& land = w.CreateGameObject("Land").AddComponent<TerrainCollider>();
  land.SetHeights(41, std::vector<float>(41 * 41, 0.f));
  land.SetSize(40.f, 40.f);
  return land;
}

// A trigger riding a kinematic body is lowered deep into triangle ground, held there and raised
// again: one enter and one exit, however many triangles lie under it.
struct SinkCase {
  const char* name;
  bool box;
};

class TriggerIntoGround : public ::testing::TestWithParam<SinkCase> {};

TEST_P(TriggerIntoGround, OneEnterWhileSunkAndOneExitWhenRaised) {
  TestWorld w;
  FlatTerrain(*w);
  Rigidbody& carrier = Box(*w, "Carrier", {20, 3, 20}, {0.2f, 0.2f, 0.2f});
  carrier.SetKinematic(true);
  GameObject& sensor = w->CreateGameObject("Sensor", &carrier.transform());
  sensor.transform().SetLocalPosition({0, -1.5f, 0});
  if (GetParam().box) {
    auto& box = sensor.AddComponent<BoxCollider>();
    box.SetSize({3, 1.6f, 8.6f});
    box.SetTrigger(true);
  } else {
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.SetRadius(0.55f);
    sphere.SetTrigger(true);
  }
  auto& log = sensor.AddComponent<EventLog>();
  auto moveTo = [&](float y, int frames) {
    const float from = carrier.position().y;
    for (int f = 1; f <= frames; ++f) {
      carrier.transform().SetPosition({20, from + (y - from) * static_cast<float>(f) / static_cast<float>(frames), 20});
      w.Step();
    }
  };
  moveTo(3.f, 10);
  EXPECT_TRUE(log.triggerEnters.empty()) << "clear of the ground";
  moveTo(1.6f, 60);  // the sensor's middle 10 cm above the ground, sunk by half its height or more
  moveTo(1.6f, 60);
  EXPECT_EQ(log.triggerEnters, std::vector<std::string>{"Land"});
  EXPECT_TRUE(log.triggerExits.empty()) << "still in the ground";
  moveTo(4.f, 60);
  EXPECT_EQ(log.triggerEnters.size(), 1u);
  EXPECT_EQ(log.triggerExits, std::vector<std::string>{"Land"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerIntoGround,
                         ::testing::Values(SinkCase{"Box", true}, SinkCase{"Sphere", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Solid shapes still get every contact: a box dropped on triangle ground comes to rest on it,
// level, and hears it land.
TEST(TriggerIntoGround, SolidBoxStillRestsOnTheGround) {
  TestWorld w;
  FlatTerrain(*w);
  Rigidbody& box = Box(*w, "Crate", {20, 2, 20}, {2, 1, 3}, 50.f);
  auto& log = box.gameObject().AddComponent<EventLog>();
  w.RunFor(3.0);
  EXPECT_NEAR(box.position().y, 0.5f, 0.05f);
  EXPECT_NEAR(box.transform().up().y, 1.f, 1e-3f);
  EXPECT_FALSE(log.collisions.empty());
}

}  // namespace
}  // namespace bw::test
