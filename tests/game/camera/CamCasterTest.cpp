/*
 * Plants trees, crowns and rocks on the line between a held camera and the truck, lets game time
 * run, then looks for the marks of a faded tree. The fixture switches the follower off, so the ray
 * stays the same in every case. One test checks what the caster picks out along that ray, the
 * other how often it looks. Each case removes what it planted, because a leftover tree would still
 * stand in the ray for the next one.
 */
#include "game/camera/CamCaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SmoothFollow.h"
#include "game/camera/CanopyVolume.h"
#include "game/camera/Camer.h"
#include "game/logging/TreeMatChanger.h"
#include "tests/game/logging/CraneLevel.h"

namespace bw::game {
namespace {

using test::CraneLevel;

// The game's truck standing at the origin facing +z, the camera held high behind it: the ray runs
// down from (0, 6.7, -14) to 3 m ahead of the truck, 4.6 m up where it passes z = -8.
class FadeRay : public ::testing::Test {
 protected:
  // With the follower enabled the camera would be moved off this place and the heights and
  // distances in the cases would no longer fit the ray.
  void SetUp() override {
    crane.rig().smooth->SetEnabled(false);
    crane.camera().SetPosition(crane.level.truck().transform().TransformPoint({0, 6, -14}));
    crane.Step();
  }

  CamCaster& caster() { return *crane.camera().gameObject().GetComponent<CamCaster>(); }
  GameObject& Trunk(float x, float z, const char* name) { return crane.PlantTree({x, 6, z}, name); }
  GameObject& Crowned(float x, float z, const char* name) {
    GameObject& tree = Trunk(x, z, name);
    auto& crown = tree.AddComponent<CanopyVolume>();  // from 2.5 to 14 m up, 2.7 m wide at the bottom
    // Both limits count from the tree's origin, which Trunk puts 6 m up: 6 - 3.5 gives 2.5 m and 6
    // + 8 gives 14 m.
    crown.base = -3.5f;
    crown.top = 8;
    crown.SetEnabled(false);  // measured again with its own shape
    crown.SetEnabled(true);
    return tree;
  }
  // Both marks are needed: the test itself puts a tree on layer 2 to pose as fading, and that one
  // has no TreeMatChanger.
  static bool Faded(const GameObject& tree) { return tree.GetComponent<TreeMatChanger>() && tree.layer == 2; }

  CraneLevel crane{CraneLevel::Truck::Game};
};

TEST_F(FadeRay, ATreeBetweenTheCameraAndTheTruckFadesWhateverElseIsNot) {
  struct Case {
    const char* name;
    // Plants what the case needs; returns what must fade (null: nothing) and lists the rest.
    std::function<GameObject*(std::vector<GameObject*>& others)> plant;
  } cases[] = {
      {"a trunk", [&](auto&) { return &Trunk(0, -8, "trunk"); }},
      {"a crown, its trunk beside the ray", [&](auto&) { return &Crowned(1.5f, -8, "crowned"); }},
      {"a rock", [&](auto& others) {
         GameObject& rock = crane.world().CreateGameObject("Rock");
         rock.transform().SetPosition({0, 4.6f, -8});
         rock.AddComponent<BoxCollider>();
         others.push_back(&rock);
         return nullptr;
       }},
      {"behind a tree already fading, crown and all", [&](auto& others) {
         GameObject& fading = Crowned(0, -8, "fading");
         fading.layer = 2;
         others.push_back(&fading);
         // The ray drops 0.35 m for each metre forward, so it is still about 3.5 m up here and
         // meets this trunk after the fading tree.
         return &Trunk(0, -5, "behind");
       }},
  };
  for (const Case& c : cases) {
    std::vector<GameObject*> others;
    GameObject* fades = c.plant(others);
    // Longer than the 0.3 s between looks, so at least one look falls inside the run wherever the
    // timer stood.
    crane.RunFor(0.35);
    if (fades) {
      EXPECT_TRUE(Faded(*fades)) << c.name;
    }
    for (GameObject* o : others) EXPECT_FALSE(o->GetComponent<TreeMatChanger>()) << c.name << ": " << o->name;
    if (fades) others.push_back(fades);
    for (GameObject* o : others) crane.world().Destroy(*o);
    crane.Step();
  }
}

TEST_F(FadeRay, ItLooksEveryThreeTenthsOfAGameSecond) {
  struct Case {
    const char* name;
    float timeScale;
    double realSeconds;
    bool faded;
  } cases[] = {
      {"not yet", 1, 0.25, false},
      {"after 0.3 s", 1, 0.35, true},
      {"slow motion, not yet", 0.5f, 0.5, false},
      {"slow motion, after 0.3 game seconds", 0.5f, 0.65, true},
      {"paused", 0, 2, false},
  };
  for (const Case& c : cases) {
    crane.world().time().SetTimeScale(c.timeScale);
    GameObject& tree = Trunk(0, -8, c.name);
    // A full interval at the start of each case makes the times comparable. At half speed 0.5 real
    // seconds are 0.25 game seconds, too few, while 0.65 give 0.325, just enough.
    caster().CheckTimer = CamCaster::kInterval;
    crane.RunFor(c.realSeconds);
    EXPECT_EQ(Faded(tree), c.faded) << c.name;
    crane.world().Destroy(tree);
    crane.Step();
  }
}

}  // namespace
}  // namespace bw::game
