/*
 * Runs a tree's fade in a small test world and checks which parts take it, how fast their alpha
 * falls and when everything is put back. Adding a TreeMatChanger to the tree starts it: the shown
 * renderers below then carry a MatChangeScr and draw with faded material copies. The faders last
 * nine seconds of game time and the changer ten of real time, so the cases vary the time scale to
 * tell the two clocks apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/logging/MatChangeScr.h"
#include "game/logging/TreeMatChanger.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

// A tree in its forest as the camera ray leaves it, on the layer rays ignore: a model with bark
// and needles shared with the next tree, a cone under the model, a hidden part, and a stump
// still fading from an earlier pass.
struct FadingTree {
  // The forest has to exist before Tree() runs, since Tree() parents to it. The closing step gives
  // the stump's fader a frame of its own before a test adds the changer.
  FadingTree() {
    forest = &tw->CreateGameObject("Forest");
    tree = &Tree("pine");
    model = Part(*tree, "Model", {bark, needles});
    cone = Part(model->gameObject(), "Cone", {needles});
    hidden = Part(*tree, "Hidden", {bark});
    hidden->gameObject().SetActive(false);
    stump = Part(*tree, "Stump", {bark});
    neighbour = Part(Tree("pine_2"), "Model", {bark, needles});
    stump->gameObject().AddComponent<MatChangeScr>();
    tw.Step();
  }

  GameObject& Tree(const char* name) {
    GameObject& t = tw->CreateGameObject(name, &forest->transform());
    t.tag = "Tree";
    t.layer = 2;
    return t;
  }
  MeshRenderer* Part(GameObject& parent, const char* name, Materials materials) {
    GameObject& o = tw->CreateGameObject(name, &parent.transform());
    o.layer = 2;
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterials(std::move(materials));
    return &r;
  }

  void Fade() { tree->AddComponent<TreeMatChanger>(); }
  static MatChangeScr* Fader(const MeshRenderer* r) { return r->GetComponent<MatChangeScr>(); }

  test::TestWorld tw;
  std::shared_ptr<Material> bark = std::make_shared<Material>(), needles = std::make_shared<Material>();
  GameObject* forest = nullptr;
  GameObject* tree = nullptr;
  MeshRenderer *neighbour = nullptr, *model = nullptr, *cone = nullptr, *hidden = nullptr, *stump = nullptr;
};

TEST(TreeFade, EveryShownRendererFadesOnceThroughItsOwnMaterials) {
  FadingTree f;
  f.Fade();
  f.tw.RunFor(1);
  // The stump came with a fader, so a count of one there shows that the changer adds no second;
  // the cone shows that parts deeper than the tree's direct children are reached.
  for (const MeshRenderer* r : {f.model, f.cone, f.stump})
    EXPECT_EQ(r->gameObject().GetComponents<MatChangeScr>().size(), 1u) << r->gameObject().name;
  EXPECT_FALSE(FadingTree::Fader(f.hidden)) << "hidden parts are left alone";

  const MatChangeScr* fader = FadingTree::Fader(f.model);
  ASSERT_TRUE(fader);
  // With 60 frames in that second the distance left is 0.8 * (11/12)^60, about 0.004, so TS ends
  // near 0.204, still above its floor.
  EXPECT_GT(fader->TS, 0.2f);
  EXPECT_LT(fader->TS, 0.21f) << "nearly faint after a second";
  const Materials shared[] = {{f.bark, f.needles}, {f.needles}};
  const MeshRenderer* faded[] = {f.model, f.cone};
  for (int i = 0; i < 2; ++i) {
    const Materials& own = faded[i]->sharedMaterials();
    ASSERT_EQ(own.size(), shared[i].size()) << faded[i]->gameObject().name;
    for (size_t m = 0; m < own.size(); ++m) {
      EXPECT_NE(own[m], shared[i][m]) << faded[i]->gameObject().name << " submesh " << m << " draws with a copy";
      EXPECT_FLOAT_EQ(own[m]->color().a, FadingTree::Fader(faded[i])->TS)
          << faded[i]->gameObject().name << " submesh " << m;
    }
  }
  // The originals must stay opaque, because the neighbour draws with these same objects and would
  // fade along with the tree.
  EXPECT_EQ(f.bark->color().a, 1.f);
  EXPECT_EQ(f.needles->color().a, 1.f);
  EXPECT_EQ(f.neighbour->sharedMaterials(), (Materials{f.bark, f.needles}));
}

// Each frame takes alpha a share of 5 * dt of the way to 0.2, with dt in game time and the share
// capped at 1. From 1, a 60th gives 1 - 0.8 * 5 / 60 = 0.933; a frame of 0.25 would give a share
// of 1.25, so it lands on 0.2 and not below.
TEST(TreeFade, TheAlphaClosesOnAFifthAtFiveTimesTheFrameTime) {
  struct Case {
    const char* name;
    double frame;
    float timeScale, alpha;  // after the first frame
  } cases[] = {
      {"a 60th of a second", 1.0 / 60, 1, 1 - 0.8f * 5 / 60},
      {"a long frame goes no further than faint", 0.25, 1, 0.2f},
      {"slow motion", 1.0 / 60, 0.5f, 1 - 0.8f * 2.5f / 60},
      {"paused", 1.0 / 60, 0, 1},
  };
  for (const Case& c : cases) {
    FadingTree f;
    f.tw->time().SetTimeScale(c.timeScale);
    f.Fade();
    f.tw.Step(1, c.frame);
    const MatChangeScr* fader = FadingTree::Fader(f.model);
    ASSERT_TRUE(fader) << c.name;
    EXPECT_NEAR(fader->TS, c.alpha, 1e-5f) << c.name;
    EXPECT_NEAR(f.model->sharedMaterials().front()->color().a, c.alpha, 1e-5f) << c.name;
  }
}

// At half speed 17.9 real seconds are 8.95 of game time and 18.1 are 9.05, so the parts return
// between them, long after the changer left at 10. While paused, game time stands still: the
// changer goes but the faders stay.
TEST(TreeFade, AfterNineGameSecondsThePartsComeBackAndAfterTenRealOnesTheTree) {
  struct Check {
    double at;  // real seconds after the fade began
    bool fading, changing;
  };
  struct Case {
    const char* name;
    float timeScale;
    std::vector<Check> checks;
  } cases[] = {
      {"running", 1, {{8.9, true, true}, {9.1, false, true}, {9.9, false, true}, {10.1, false, false}}},
      {"slow motion", 0.5f, {{10.1, true, false}, {17.9, true, false}, {18.1, false, false}}},
      {"paused", 0, {{9.9, true, true}, {10.1, true, false}, {20, true, false}}},
  };
  for (const Case& c : cases) {
    FadingTree f;
    f.tw->time().SetTimeScale(c.timeScale);
    f.Fade();
    double now = 0;
    for (const Check& check : c.checks) {
      // Check times count from the start of the fade, so only the difference from the last one is
      // run and the list has to be in rising order.
      f.tw.RunFor(check.at - now);
      now = check.at;
      const MatChangeScr* fader = FadingTree::Fader(f.model);
      EXPECT_EQ(fader != nullptr, check.fading) << c.name << " at " << check.at;
      EXPECT_EQ(f.tree->GetComponent<TreeMatChanger>() != nullptr, check.changing) << c.name << " at " << check.at;
      // Parts go back to the ray's layers with their looks, the tree itself with its changer.
      EXPECT_EQ(f.model->gameObject().layer, check.fading ? 2 : 0) << c.name << " at " << check.at;
      EXPECT_EQ(f.tree->layer, check.changing ? 2 : 0) << c.name << " at " << check.at;
      if (fader && c.timeScale == 0) {
        EXPECT_EQ(fader->TS, 1.f) << c.name << ": no fade while paused";
      }
      if (fader) continue;
      EXPECT_EQ(f.model->sharedMaterials(), (Materials{f.bark, f.needles})) << c.name << " at " << check.at;
      EXPECT_EQ(f.bark->color().a, 1.f) << c.name;
    }
  }
}

}  // namespace
}  // namespace bw::game
