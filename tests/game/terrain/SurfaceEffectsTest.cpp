/*
 * Builds small scenes, runs them for simulated time and reads back component fields to check
 * screen rain and mud, wheel spray and snow cover. The fixture owns one world per test, and a
 * helper assembles the canvas hierarchy that the rain and splash tests share. Inputs are set on
 * the components first, then the world is stepped, and only then are results read, because the
 * effects advance with the frames. The last test gives each broken scene a world of its own
 * instead, so that the log lines it counts belong to that scene alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/terrain/CoverAPI.h"
#include "game/terrain/SandParticler.h"
#include "game/terrain/VertexEditWater.h"
#include "game/terrain/VertexEditer.h"
#include "game/ambient/DropScript.h"
#include "game/terrain/WaterEffectEngine.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

class SurfaceEffectsTest : public ::testing::Test {
 protected:
  test::TestWorld tw;
  World& world() { return *tw; }

  // A canvas-sized rain parent, a drop template under it and a full-screen splash.
  WaterEffectEngine& Screen() {
    GameObject& canvas = world().CreateGameObject("Canvas");
    auto& rect = canvas.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    GameObject& rain = world().CreateGameObject("Rain", &canvas.transform());
    // The rain test's limits are half of this size: 800 / 2 = 400 sideways and 600 / 2 = 300 up
    // and down.
    rain.AddComponent<RectTransform>().sizeDelta = {800, 600};
    GameObject& drop = world().CreateGameObject("Drop", &rain.transform());
    drop.AddComponent<RectTransform>();
    drop.AddComponent<Image>();
    drop.AddComponent<DropScript>();
    // The template stays inactive, so the rain test, which counts active children of the rain
    // parent, leaves it out.
    drop.SetActive(false);
    GameObject& splash = world().CreateGameObject("MudSplash", &canvas.transform());
    auto& image = splash.AddComponent<Image>();
    // The wipe is read from the fill amount and the fade from the colour's alpha, which therefore
    // has to start at 0.
    image.type = Image::Type::Filled;
    image.color.a = 0;
    auto& effects = canvas.AddComponent<WaterEffectEngine>();
    effects.RainCanvas = &rain.transform();
    effects.RainObj = &drop;
    effects.MudSplash = &image;
    return effects;
  }
};

// One muddy step, then nothing: full opacity is never reached, the splash holds 5 s and drains in 1.
TEST_F(SurfaceEffectsTest, TheSplashFadesInHoldsFiveSecondsAndWipesAwayInOne) {
  WaterEffectEngine& e = Screen();
  Image& splash = *e.MudSplash;
  e.Mud = e.Muddy = true;
  // From here the 5 s of mud run down as the world steps: alpha gains 0.1 a second, so it stands
  // at 0.49 after 4.9 s, and half a second past the end half the fill is gone.
  e.MudTimer = 5;
  struct Mark {
    double at;
    bool mud, muddy;
    float fill, alpha;  // alpha < 0: not checked
  };
  const std::vector<Mark> marks = {
      {2.0, true, true, 1.f, 0.2f},    // fading in at a tenth a second
      {4.9, true, true, 1.f, 0.49f},   // still fed
      {5.5, true, false, 0.5f, -1},    // draining
      {6.1, false, false, 0.f, 0.f},   // gone
  };
  double now = 0;
  // The marks are absolute times, so each pass runs only the gap since the last one: 2.0, 2.9, 0.6
  // and 0.6 s.
  for (const Mark& m : marks) {
    SCOPED_TRACE("at " + std::to_string(m.at) + " s");
    tw.RunFor(m.at - now);
    now = m.at;
    EXPECT_EQ(e.Mud, m.mud);
    EXPECT_EQ(e.Muddy, m.muddy);
    EXPECT_NEAR(splash.fillAmount(), m.fill, 0.03f);
    if (m.alpha >= 0) {
      EXPECT_NEAR(e.mudAlpha, m.alpha, 0.01f);
      // The image's alpha has to match the mark only while Mud is set. After that it is compared
      // with itself, which leaves the colour free once the splash is gone.
      EXPECT_NEAR(splash.color.a, m.mud ? m.alpha : splash.color.a, 0.01f);
    }
  }
  // Fed for long enough, the splash stays at full opacity.
  e.Mud = e.Muddy = true;
  // These are 12 s of frames, more than the 10 s needed to climb from 0 to 1 at a tenth a second.
  // The timer is refilled before every step, so draining never starts.
  for (int i = 0; i < 12 * 60; ++i) {
    e.MudTimer = 5;
    tw.Step();
  }
  // Without an upper limit the fade would stand near 1.2 by now.
  EXPECT_FLOAT_EQ(e.mudAlpha, 1.f);
}

TEST_F(SurfaceEffectsTest, RainDropsComeAtTheDensitysPaceWithinTheScreenAndRunOff) {
  for (float density : {1.f, 2.f, 4.f}) {
    SCOPED_TRACE("density " + std::to_string(density));
    // Each density gets a new canvas, so its count of drops starts afresh.
    WaterEffectEngine& e = Screen();
    e.Density = density;
    e.Water = true;
    const double seconds = 240;
    tw.RunFor(seconds);
    // The pause is uniform in [0, 3] / density: 1.5 / density on average, and the frame that
    // makes a drop does not count down.
    EXPECT_NEAR(seconds / e.drops, 1.5 / density + test::TestWorld::kFrame, 0.1 * 1.5 / density);
    int live = 0;
    for (Transform* drop : e.RainCanvas->children()) {
      if (!drop->gameObject().activeSelf()) continue;
      ++live;
      const Vector3 p = drop->localPosition();
      EXPECT_LE(std::fabs(p.x), 400.f);
      EXPECT_LT(p.y, 300.f);
      EXPECT_GE(p.y, -300.f);
    }
    // Each drop goes again within about six seconds, so the screen never fills up.
    EXPECT_LT(live, 6.5 * density / 1.5 + 3);
    // The old canvas goes before the next density builds its own, so two rain effects do not run
    // side by side.
    world().Destroy(e.gameObject());
    tw.Step();
  }
}

TEST_F(SurfaceEffectsTest, SprayFacesTheDriveAndKeepsItsWayWhileCoasting) {
  GameObject& wheel = world().CreateGameObject("Wheel");
  auto& collider = wheel.AddComponent<WheelCollider>();
  GameObject& spray = world().CreateGameObject("Spray", &wheel.transform());
  auto& particler = spray.AddComponent<SandParticler>();
  tw.Step();
  struct Case {
    const char* name;
    float torque;
    float yaw;
  };
  // The order of the rows matters. Zero torque gives no direction of its own, so each coasting row
  // must follow a row that sets the heading it expects to keep: 180 after reverse, 0 after
  // forwards.
  const std::vector<Case> cases = {
      {"forwards", 300.f, 0.f}, {"reverse", -300.f, 180.f}, {"coasting after reverse", 0.f, 180.f},
      {"forwards again", 50.f, 0.f}, {"coasting after forwards", 0.f, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    collider.motorTorque = c.torque;
    tw.Step();
    EXPECT_FLOAT_EQ(particler.y, c.yaw);
    // The emitter's forward: +z at 0, -z turned round.
    EXPECT_NEAR(spray.transform().forward().z, c.yaw == 0.f ? 1.f : -1.f, 1e-4f);
  }
}

TEST_F(SurfaceEffectsTest, SnowReachesHalfCoverHalfwayAndStaysFull) {
  GameObject& rock = world().CreateGameObject("Rock");
  rock.AddComponent<MeshFilter>();
  auto& renderer = rock.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(std::make_shared<Material>("Snow"));
  auto& cover = rock.AddComponent<CoverAPI>();
  cover.autoStart = true;
  // Full cover is 20 and takes 5 s, which is 4 a second, so 2.5 s gives 10.
  tw.RunFor(2.5);
  // One frame's step of 20 / 5 s at most either way.
  EXPECT_NEAR(renderer.material().GetFloat("_SnowAmount"), 10.f, 20.f / 5.f / 60.f + 1e-3f);
  // That makes 5.5 s in all, half a second past the end, so growth must have stopped at 20 and
  // cleared startCover.
  tw.RunFor(3.0);
  EXPECT_FALSE(cover.startCover);
  EXPECT_NEAR(renderer.material().GetFloat("_SnowAmount"), 20.f, 0.1f);
  cover.SetColor(Color(0.8f, 0.9f, 1.f, 1.f));
  EXPECT_FLOAT_EQ(renderer.material().GetColor("_SnowColor").g, 0.9f);
}

// Broken or missing pieces: the step is skipped with at most one log line, nothing moves to NaN.
TEST_F(SurfaceEffectsTest, BadInputIsSkippedWithAtMostOneLine) {
  struct Case {
    std::string name;
    std::function<void(World&, Transform& wheel)> build;
  };
  // Each builder leaves out something its component works with, such as vertices, an image, a
  // wheel or a material. The wheel is passed in for the builder that pushes the mud itself.
  const std::vector<Case> cases = {
      {"a mud mesh with no vertices",
       [](World& w, Transform& wheel) {
         GameObject& o = w.CreateGameObject("Mud");
         o.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>());
         auto& mud = o.AddComponent<VertexEditer>();
         mud.ApplyMud(wheel, 40, 0.3f, 0.5f);  // before it has started
       }},
      {"a water mesh with no vertices",
       [](World& w, Transform&) {
         GameObject& o = w.CreateGameObject("Water");
         o.AddComponent<MeshFilter>();
         o.AddComponent<VertexEditWater>();
         o.AddComponent<BoxCollider>().SetTrigger(true);
       }},
      {"rain with no canvas or drop",
       [](World& w, Transform&) {
         auto& e = w.CreateGameObject("Canvas").AddComponent<WaterEffectEngine>();
         e.Water = true;
       }},
      {"a splash with no image",
       [](World& w, Transform&) {
         auto& e = w.CreateGameObject("Canvas").AddComponent<WaterEffectEngine>();
         e.Mud = e.Muddy = true;
         // Half a second of feeding and one of draining both fit into the 2 s run, so each phase
         // is passed through without an image.
         e.MudTimer = 0.5f;
       }},
      {"spray with no wheel", [](World& w, Transform&) { w.CreateGameObject("Spray").AddComponent<SandParticler>(); }},
      {"snow with no material",
       [](World& w, Transform&) { w.CreateGameObject("Rock").AddComponent<CoverAPI>().autoStart = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps one scene's complaints out of the next one's count.
    test::TestWorld local;
    GameObject& wheel = local->CreateGameObject("Wheel");
    wheel.transform().SetPosition({0, 0.5f, 0});
    c.build(*local, wheel.transform());
    local.RunFor(2.0);
    // The pushes keep coming for the mud and water.
    if (GameObject* mud = local->Find("Mud")) mud->GetComponent<VertexEditer>()->ApplyMud(wheel.transform(), 40, 0.3f, 0.5f);
    if (GameObject* water = local->Find("Water"))
      water->GetComponent<VertexEditWater>()->ApplyMud(wheel.transform(), 40, 0.3f, water->GetComponent<BoxCollider>());
    local.Step();
    int complaints = 0;
    // Every line above or below Info counts, whoever wrote it. The run lasts about 120 frames, so
    // a complaint repeated each frame would go far past the limit of one.
    for (const LogLine& line : local->log().Captured()) complaints += line.level != LogLevel::Info;
    EXPECT_LE(complaints, 1);
    for (const char* name : {"Wheel", "Mud", "Water", "Spray", "Rock"})
      if (GameObject* o = local->Find(name)) {
        const Vector3 p = o->transform().position(), e = o->transform().eulerAngles();
        // NaN or infinity in one term carries through to the sum, so a single check covers all six
        // numbers.
        EXPECT_TRUE(std::isfinite(p.x + p.y + p.z + e.x + e.y + e.z)) << name;
      }
  }
}

}  // namespace
}  // namespace bw::game
