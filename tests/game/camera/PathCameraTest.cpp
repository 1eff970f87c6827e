/*
 * Moves cameras and road signs along marker paths in a small test world and checks where they end
 * up, which way they face and what they log. CamCast carries its own object along its path, and
 * lookat only turns one towards a target. Tabela sends out copies of a sign template while a
 * TabelaFoot marker reports being drawn. Signs are counted by name among the scene's root objects,
 * so a copy given a parent would be missed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/camera/CamCast.h"
#include "game/camera/Tabela.h"
#include "game/camera/lookat.h"
#include "tests/engine/core/Approx.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PathScene : public testing::Test {
 protected:
  // The order of the points is the order of travel.
  std::vector<Ref<Transform>> Markers(std::initializer_list<Vector3> points) {
    std::vector<Ref<Transform>> path;
    for (Vector3 p : points) {
      GameObject& marker = tw->CreateGameObject("Point");
      marker.transform().SetPosition(p);
      path.emplace_back(&marker.transform());
    }
    return path;
  }
  int Count(const char* name) {
    int n = 0;
    for (const auto& root : tw.world.activeScene().rootObjects())
      if (root->name == name) ++n;
    return n;
  }

  test::TestWorld tw;
};

TEST_F(PathScene, CamCastReachesTheEndAtItsSpeedAndFliesOn) {
  GameObject& cam = tw->CreateGameObject("FlyCam");
  auto& cast = cam.AddComponent<CamCast>();
  cast.Path = Markers({{0, 10, 0}, {100, 10, 0}});
  // The speed is a fraction of the path per second: 10 s at 0.1 reach the end, and 2 s more give
  // 1.2, which is x = 120 on this 100 m path.
  cast.speed = 0.1f;
  tw.RunFor(10.0);
  EXPECT_NEAR(cast.percent, 1.f, 0.02f);
  EXPECT_TRUE(test::Near(cam.transform().position(), {100, 10, 0}, 2.f)) << cam.transform().position();
  tw.RunFor(2.0);
  EXPECT_GT(cam.transform().position().x, 115.f);  // the fraction is never clamped
  EXPECT_TRUE(test::Near(cam.transform().forward(), {1, 0, 0}, 1e-3f));  // looking along the way
}

TEST_F(PathScene, CamCastAndLookatTurnTowardsTheirTargets) {
  GameObject& landmark = tw->CreateGameObject("Landmark");
  landmark.transform().SetPosition({50, 0, 50});
  GameObject& cam = tw->CreateGameObject("FlyCam");
  auto& cast = cam.AddComponent<CamCast>();
  cast.Path = Markers({{0, 0, 0}, {100, 0, 0}});
  cast.LookAtTarget = &landmark.transform();
  GameObject& sign = tw->CreateGameObject("Sign");
  sign.AddComponent<lookat>().lookto = &landmark.transform();
  GameObject& idle = tw->CreateGameObject("Idle");
  idle.AddComponent<lookat>();  // no target: left alone
  tw.Step(30);
  // Taken from where the camera is now, since it has moved along the path while turning.
  const Vector3 toLandmark = (landmark.transform().position() - cam.transform().position()).normalized();
  EXPECT_TRUE(test::Near(cam.transform().forward(), toLandmark, 1e-3f));
  EXPECT_TRUE(test::Near(sign.transform().forward(), Vector3{50, 0, 50}.normalized(), 1e-3f));
  EXPECT_TRUE(test::SameRotation(idle.transform().rotation(), Quaternion::identity()));
}

TEST_F(PathScene, APathTooShortLeavesTheMoverInPlaceWithOneLine) {
  const struct {
    const char* name;
    std::vector<Ref<Transform>> path;
  } cases[] = {{"empty", {}}, {"one point", Markers({{5, 5, 5}})}, {"a deleted point", Markers({{1, 0, 0}, {2, 0, 0}})}};
  // Destroyed after the table is built, so the third path still has two entries but only one
  // living point.
  tw->Destroy(cases[2].path[1]->gameObject());
  tw.Step();
  for (const auto& c : cases) {
    // The cases share one log, so without this the warnings of earlier cases would be counted
    // again.
    tw->log().ClearCaptured();
    GameObject& cam = tw->CreateGameObject(c.name);
    cam.transform().SetPosition({7, 7, 7});
    auto& cast = cam.AddComponent<CamCast>();
    cast.Path = c.path;
    tw.Step(20);
    EXPECT_TRUE(test::Near(cam.transform().position(), {7, 7, 7})) << c.name;
    EXPECT_EQ(tw->log().Count("CamCast needs a path", LogLevel::Warning), 1) << c.name;
  }
}

class SignRoad : public PathScene {
 protected:
  void SetUp() override {
    GameObject& post = tw->CreateGameObject("SignPost");
    spawner = &post.AddComponent<Tabela>();
    spawner->Path = Markers({{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
    GameObject& sign = tw->CreateGameObject("Sign");
    sign.AddComponent<TabelaObj>();
    // The inactive template keeps the name "Sign", so counting "Sign(Clone)" finds copies only.
    sign.SetActive(false);
    spawner->TabelaObjer = &sign;
    // The marker is a child of the post, and its tt is expected to hold the spawner on that post.
    GameObject& marker = tw->CreateGameObject("Marker", &post.transform());
    foot = &marker.AddComponent<TabelaFoot>();
    tw.Step();
  }
  // What the renderer does every frame the marker is in view.
  void SeenFor(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The call comes before the step, so the same frame's update already knows that the marker
      // was seen.
      foot->OnWillRenderObject();
      tw.Step();
    }
  }

  Tabela* spawner = nullptr;
  TabelaFoot* foot = nullptr;
};

TEST_F(SignRoad, AMarkerNeverDrawnNeverSendsASign) {
  // Time for three signs at one every two seconds, had the marker been seen.
  tw.RunFor(6.0);
  EXPECT_EQ(Count("Sign(Clone)"), 0);
}

TEST_F(SignRoad, WhileSeenASignLeavesEveryTwoSecondsAndEachGoesJustShortOfTheEnd) {
  EXPECT_EQ(foot->tt.get(), spawner);
  SeenFor(1);
  EXPECT_EQ(Count("Sign(Clone)"), 1);  // the first at once
  SeenFor(60);
  EXPECT_EQ(Count("Sign(Clone)"), 1);
  // 1 + 60 + 65 makes 126 frames, or 2.1 s, so the second sign is out and the third is not yet
  // due.
  SeenFor(65);  // just past two seconds after the first
  EXPECT_EQ(Count("Sign(Clone)"), 2);
  // A copy travels along the road and never carries a NaN.
  for (const GameObject* root : tw.world.activeScene().rootObjects()) {
    if (root->name != "Sign(Clone)") continue;
    EXPECT_TRUE(Finite(root->transform().position()));
  }
  tw.RunFor(12.0);  // out of view: the count runs on to one more copy, then stops
  // Zero also shows that the copies are removed at the end of their way, the late one included.
  EXPECT_EQ(Count("Sign(Clone)"), 0);
  EXPECT_FALSE(spawner->work);
  EXPECT_GT(spawner->timer, 0.f);
}

TEST_F(SignRoad, ASpawnerWithoutATemplateSaysSoOnce) {
  spawner->TabelaObjer = nullptr;
  // Five seconds span several sending times, yet the warning must come only once.
  SeenFor(300);
  EXPECT_EQ(tw->log().Count("Tabela has no sign template", LogLevel::Warning), 1);
}

}  // namespace
}  // namespace bw::game
