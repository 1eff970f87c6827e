/*
 * Fails a stage in several ways and checks the line the failure panel ends up with. Each case
 * starts the level again, sets up one cause through the fixture's helpers and lets the world run
 * until the panel is up. The first cause named is kept, and a failure without a cause leaves the
 * text alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/flow/FailZone.h"
#include "tests/support/LevelFixture.h"

namespace bw::game {
namespace {

class FailureCauseTest : public ::testing::Test {
 public:  // the cases below act through it
  test::LevelFixture level;
  World& world() { return *level.tw; }

  // The truck's root collider entering a failure volume of the stage.
  void EnterZone(const char* caption) {
    auto& zone = world().CreateGameObject("Gully").AddComponent<FailZone>();
    if (caption) zone.caption = caption;
    zone.OnTriggerEnter(*level.truck().GetComponent<BoxCollider>());
  }
  void Overheat() { level.truck().EngineHeat = 501.f; }
  void LayOnItsSide() {
    // The body is raised before it is turned a quarter around z, which gives it room to roll over
    // and come down on its side.
    Rigidbody& body = *level.truck().rigid();
    body.SetPosition(body.position() + Vector3{0, 1.5f, 0});
    body.SetRotation(Quaternion::Euler(0, 0, 90));
  }
};

TEST_F(FailureCauseTest, TheFailurePanelSaysWhyTheStageFailed) {
  struct Case {
    const char* name;
    std::function<void(FailureCauseTest&)> fail;
    std::string shown;
  } cases[] = {
      {"a zone with its own caption", [](FailureCauseTest& t) { t.EnterZone("Into the river"); }, "Into the river"},
      {"a zone with the stock caption", [](FailureCauseTest& t) { t.EnterZone(nullptr); }, "Off the track"},
      {"an overheated engine", [](FailureCauseTest& t) { t.Overheat(); }, "Overheated"},
      {"a truck on its side", [](FailureCauseTest& t) { t.LayOnItsSide(); }, "On its side"},
      {"the first cause wins",
       [](FailureCauseTest& t) {
         t.Overheat();
         // This frame lets the heat be noticed and named as the cause; without it the zone would
         // be the first to report.
         t.level.tw.Step();
         t.EnterZone("Into the river");
       },
       "Overheated"},
      {"no cause named leaves the line as authored",
       [](FailureCauseTest& t) { t.level.engine().LevelFailed(); }, "Stage lost"},
  };
  for (const Case& c : cases) {
    GameEngine& engine = level.StartLevel();
    ASSERT_TRUE(engine.failCause) << c.name;
    // A known text written before the failure tells a line that was left alone from one that was
    // set.
    engine.failCause->text = "Stage lost";
    c.fail(*this);
    // Three seconds on its side, then the panel's two seconds of game time.
    level.tw.RunFor(5.5);
    EXPECT_TRUE(level.Shown("FailedObj")) << c.name;
    EXPECT_EQ(engine.failCause->text, c.shown) << c.name;
  }
}

}  // namespace
}  // namespace bw::game
