#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/SceneNames.h"
#include "game/flow/LevelFinisher.h"
#include "game/flow/StageRoute.h"
#include "game/story/TextTrigger.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

// Where a point lies along a stage's route: metres from its first waypoint and off it.
struct OnRoute {
  float along = 0.f, off = std::numeric_limits<float>::max();
};
OnRoute Locate(const std::vector<Vector3>& route, Vector3 p) {
  OnRoute best;
  float walked = 0.f;
  for (size_t i = 1; i < route.size(); ++i) {
    const float ax = route[i - 1].x, az = route[i - 1].z;
    const float dx = route[i].x - ax, dz = route[i].z - az;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length <= 0.f) continue;
    const float t = std::clamp(((p.x - ax) * dx + (p.z - az) * dz) / (length * length), 0.f, 1.f);
    const float off = std::hypot(p.x - ax - dx * t, p.z - az - dz * t);
    if (off < best.off) best = {walked + t * length, off};
    walked += length;
  }
  return best;
}

// From the truck's middle to its nose and on past half a trigger's depth: a trigger nearer than
// that to the start would hold the truck from the first frame.
constexpr float kTruckFront = 4.f + 1.5f;

struct Placed {
  int stage;
  std::string key;
  std::string prefix;  // the speaker
};

// Each level as the game builds it: every story trigger lies across its own stage's road, after
// the stage's start and well before its finish gate, and says its line in its speaker's voice.
TEST(StoryPlacement, EveryLineLiesAcrossItsStagesRoadBetweenTheStartAndTheFinish) {
  const std::map<int, std::vector<Placed>> expected = {
      {1,
       {{0, "l1_01", "Radio: "}, {0, "l1_02", "Tolven: "}, {1, "l1_03", "Remza: "}, {2, "l1_04", "Tolven: "},
        {3, "l1_05", "Remza: "}, {4, "l1_06", "Tolven: "}, {5, "l1_07", "Radio: "}, {6, "l1_08", "Remza: "}}},
      {2,
       {{0, "l2_01", "Radio: "}, {1, "l2_02", "Tolven: "}, {2, "l2_03", "Remza: "}, {3, "l2_04", "Tolven: "},
        {4, "l2_05", "Radio: "}, {5, "l2_06", "Remza: "}}},
      {3,
       {{0, "l3_01", "Radio: "}, {1, "l3_02", "Tolven: "}, {2, "l3_03", "Remza: "}, {3, "l3_04", "Tolven: "},
        {5, "l3_05", "Radio: "}}},
  };
  test::TestWorld tw;
  tw->scenes().SetBuildList(test::UseGameData(*tw));
  for (const auto& [levelNumber, lines] : expected) {
    const std::string level = "Level" + std::to_string(levelNumber);
    SCOPED_TRACE(level);
    std::string failure;
    std::unique_ptr<Scene> scene = tw->scenes().BuildDetached(level, failure);
    ASSERT_TRUE(scene) << failure;
    GameObject* stages = scene->Find("Stages", true);
    ASSERT_TRUE(stages);

    std::vector<Placed> found;
    for (int s = 0; s < stages->transform().childCount(); ++s) {
      GameObject& stage = stages->transform().GetChild(s)->gameObject();
      // The drive runs from where the truck stands along the route's waypoints.
      const auto* route = stage.GetComponent<StageRoute>();
      const Transform* start = stage.transform().Find("StartPoint");
      const auto* finish = stage.GetComponentInChildren<LevelFinisher>(true);
      std::vector<Vector3> road;
      if (start && route) {
        road.push_back(start->position());
        road.insert(road.end(), route->waypoints.begin(), route->waypoints.end());
      }
      for (TextTrigger* trigger : stage.GetComponentsInChildren<TextTrigger>(true)) {
        SCOPED_TRACE(trigger->s);
        found.push_back({s, trigger->s, SpeakerPrefix(trigger->Speaker())});
        const auto* box = trigger->GetComponent<BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger());
        EXPECT_GE(box->size().x, 12.f) << "as wide as the road";
        ASSERT_TRUE(road.size() > 1 && finish);
        const OnRoute at = Locate(road, trigger->transform().position());
        const OnRoute gate = Locate(road, finish->transform().position());
        EXPECT_LT(at.off, 1.f) << "across the middle of the road";
        EXPECT_GT(at.along, kTruckFront) << "ahead of the truck where the stage begins";
        EXPECT_GT(gate.along - at.along, 12.f) << "clear of the finish gate";
      }
    }
    ASSERT_EQ(found.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(found[i].stage, lines[i].stage) << lines[i].key;
      EXPECT_EQ(found[i].key, lines[i].key);
      EXPECT_EQ(found[i].prefix, lines[i].prefix) << lines[i].key;
    }
  }
}

}  // namespace
}  // namespace bw::game
