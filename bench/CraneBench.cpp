// The crane at work in a forest: the stock truck (its real prefab, hook point and camera rig)
// stopped on a logging road with level 1's canvas and crane (the real prefabs), 300 standing
// trees tagged "Tree" either side of the road from 60 m behind the truck to 60 m ahead, as the
// headless forest plants them. Three costs, headless (no renderer):
//   BM_CraneSearch       one search over the 300 trees, the markers included;
//   BM_CraneMarkers      one frame's update of every marker of an open search;
//   BM_CraneWinchFrame   one whole world frame of 1/60 s with a tree on the hook, the rope on
//                        and the winch at full power: each pull is hooked through a marker
//                        press, winched in until the hook lets go, and set up again untimed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Store.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeJoint.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/logging/HookReach.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeHookFinder.h"

namespace {

using namespace bw;

constexpr double kFrame = 1.0 / 60;
constexpr int kTrees = 300;
constexpr float kTreeHeight = 12.f;  // the forest's own pines

// Small, fixed jitter so the grid does not read as rows to the search.
float Jitter(int i, int salt) {
  const std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
  return static_cast<float>(h % 1000u) / 1000.f * 3.f - 1.5f;  // -1.5..1.5 m
}

struct TreeSpot {
  Vector3 root;  // the middle of the trunk, as a forest tree's root stands
  float radius;
};

// Six columns each side of a 10 m road, five metres apart, in 25 rows five metres apart.
std::vector<TreeSpot> TreeSpots() {
  std::vector<TreeSpot> spots;
  for (int i = 0; i < kTrees; ++i) {
    const int column = i % 12, row = i / 12;
    const float side = column < 6 ? -1.f : 1.f;
    const float x = side * (6.5f + static_cast<float>(column % 6) * 5.f) + Jitter(i, 1);
    const float z = -60.f + static_cast<float>(row) * 5.f + Jitter(i, 2);
    spots.push_back({{x, kTreeHeight * 0.5f, z}, 0.3f + 0.2f * (Jitter(i, 3) + 1.5f) / 3.f});
  }
  return spots;
}

template <class T>
T& Need(T* p, const char* what) {
  if (!p) throw std::runtime_error(std::string("the crane yard has no ") + what);
  return *p;
}

class CraneYard {
 public:
  CraneYard() : world_(WorldOptions{":memory:", 1, false, false}) {
    Resources::Of(world_).SetRoots({BOGWOOD_BENCH_DATA, BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS});
    DataReport report;
    BuildList list;
    if (!content::ReadGameBuildList(world_, report, list)) throw std::runtime_error("no build list");
    list.SetRecipe(game::scenes::kFirstLevel, [](SceneSteps& steps) {
      SceneBuilder::AddSteps(steps, content::ContentTypes(), "scenes/crane-yard.scene");
    });
    world_.scenes().SetBuildList(std::move(list));
    world_.store().SetInt(game::keys::kStage, 0);
    world_.scenes().LoadScene(game::scenes::kFirstLevel);
    for (int i = 0; i < 600 && !world_.Find(game::names::kCanvas); ++i) Frame();
    canvas_ = &Need(world_.Find(game::names::kCanvas), "Canvas");
    Frame(2);  // the level's objects start

    forest_ = &world_.CreateGameObject("Forest");
    for (const TreeSpot& s : TreeSpots()) Plant(s);
    // The truck comes to rest on its springs before anyone reaches for a tree.
    Frame(120);
    Need(hooker().Truck.get(), "truck body under the hook");
    Need(finder().TruckHook.get(), "hook point");
  }

  World& world() { return world_; }
  void Frame(int frames = 1, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) world_.Frame(dt);
  }

  game::TreeHookFinder& finder() { return Need(canvas_->GetComponent<game::TreeHookFinder>(), "search"); }
  game::Hooker& hooker() { return Need(canvas_->GetComponent<game::Hooker>(), "winch"); }
  game::TreeChanger& changer() { return Need(canvas_->GetComponent<game::TreeChanger>(), "tree swap"); }
  Transform& points() { return Need(finder().TreePoints.get(), "TreePoints").transform(); }
  Slider& power() { return Need(hooker().Power.get(), "winch slider"); }

  std::vector<game::Targetter*> Markers() {
    std::vector<game::Targetter*> out;
    for (Transform* child : points().children())
      if (auto* t = child->gameObject().GetComponent<game::Targetter>()) out.push_back(t);
    return out;
  }
  // Gone at the end of the next frame, which runs no physics and advances no time.
  void ClearMarkers() {
    for (Transform* child : points().children()) world_.Destroy(child->gameObject());
    world_.Frame(0.0);
  }

  // How many trees the search would mark now.
  int InReach() {
    const Transform& hook = finder().TruckHook->transform();
    int n = 0;
    for (GameObject* tree : world_.FindGameObjectsWithTag(game::tags::kTree))
      n += game::HookReach::Of(hook, tree->transform().position()).Searchable();
    return n;
  }

  GameObject& Plant(const TreeSpot& s, std::string name = {}) {
    if (name.empty()) name = "pine_tree_" + std::to_string(planted_++);
    GameObject& tree = world_.CreateGameObject(std::move(name), &forest_->transform());
    tree.tag = game::tags::kTree;
    tree.transform().SetPosition(s.root);
    auto& trunk = tree.AddComponent<CapsuleCollider>();
    trunk.SetRadius(s.radius);
    trunk.SetHeight(kTreeHeight);
    return tree;
  }

 private:
  World world_;
  GameObject* canvas_ = nullptr;
  GameObject* forest_ = nullptr;
  int planted_ = 0;
};

void BM_CraneSearch(benchmark::State& state) {
  CraneYard yard;
  game::TreeHookFinder& finder = yard.finder();
  std::int64_t made = 0;
  for (auto _ : state) {
    finder.SearchForTrees();
    state.PauseTiming();
    made += static_cast<std::int64_t>(yard.points().childCount());
    yard.ClearMarkers();
    state.ResumeTiming();
  }
  const double searches = static_cast<double>(state.iterations());
  state.counters["trees"] = static_cast<double>(finder.Trees.size());
  state.counters["markers_made"] = searches > 0 ? static_cast<double>(made) / searches : 0.0;
  state.counters["in_reach"] = yard.InReach();
}
BENCHMARK(BM_CraneSearch)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

void BM_CraneMarkers(benchmark::State& state) {
  CraneYard yard;
  yard.finder().TreeSearchButton();
  // The markers start in the next frame and drop those past 20 units in it.
  yard.Frame(2);
  const std::vector<game::Targetter*> markers = yard.Markers();
  std::vector<Ref<GameObject>> alive;
  for (game::Targetter* m : markers) alive.emplace_back(&m->gameObject());
  if (markers.empty()) {
    state.SkipWithError("the search marked no tree");
    return;
  }
  for (auto _ : state)
    for (game::Targetter* m : markers) m->Update();
  yard.world().Frame(0.0);  // runs any destroy a marker asked for
  int kept = 0;
  for (const Ref<GameObject>& m : alive) kept += static_cast<bool>(m);
  if (kept != static_cast<int>(markers.size())) state.SkipWithError("a marker dropped itself while timed");
  state.counters["markers"] = static_cast<double>(markers.size());
  state.counters["per_marker"] = benchmark::Counter(
      static_cast<double>(markers.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CraneMarkers)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

// The standing tree a pull started from, to plant it again afterwards.
struct Pull {
  TreeSpot spot;
  std::string name;
};

// One pull set up as the driver does it: search, press the marker of the farthest marked tree,
// wait for the cable and open the winch fully.
bool HookFarthest(CraneYard& yard, Pull& pull) {
  game::TreeHookFinder& finder = yard.finder();
  game::Hooker& hooker = yard.hooker();
  finder.TreeSearchButton();
  yard.Frame(2);
  const Transform& hook = finder.TruckHook->transform();
  game::Targetter* pick = nullptr;
  float farthest = 0.f;
  for (game::Targetter* m : yard.Markers()) {
    if (!m->WorldObject) continue;
    const float d = game::HookReach::Of(hook, m->WorldObject->transform().position()).distance;
    if (d > farthest) farthest = d, pick = m;
  }
  if (!pick) return false;
  GameObject& tree = *pick->WorldObject;
  const auto* trunk = tree.GetComponent<CapsuleCollider>();
  pull = {{tree.transform().position(), trunk ? trunk->radius() : 0.4f}, tree.name};
  auto* button = pick->GetComponent<Button>();
  if (!button) return false;
  button->Press();
  for (int i = 0; i < 60 && !hooker.Connected; ++i) yard.Frame();
  if (!hooker.Connected) return false;
  yard.power().SetValue(1.f);
  return true;
}

void BM_CraneWinchFrame(benchmark::State& state) {
  CraneYard yard;
  game::Hooker& hooker = yard.hooker();
  Rigidbody& truck = *hooker.Truck;
  const Vector3 truckAt = truck.position();
  const Quaternion truckTurn = truck.rotation();
  int pulls = 0;
  std::int64_t frames = 0, held = 0, roped = 0;
  Pull pull;
  bool hooked = false;
  for (auto _ : state) {
    if (!hooked) {
      state.PauseTiming();
      if (pulls > 0) {
        // The pulled tree is carted off, a standing one takes its place and the truck goes back
        // to where it stood, so every pull starts alike.
        if (GameObject* felled = yard.changer().BrandTree.get()) yard.world().Destroy(*felled);
        yard.Plant(pull.spot, pull.name);
        truck.SetPosition(truckAt);
        truck.SetRotation(truckTurn);
        truck.SetVelocity(Vector3::zero());
        truck.SetAngularVelocity(Vector3::zero());
        yard.Frame(60);
      }
      hooked = HookFarthest(yard, pull);
      if (!hooked) {
        state.SkipWithError("no tree could be hooked");
        break;
      }
      ++pulls;
      state.ResumeTiming();
    }
    yard.world().Frame(kFrame);
    ++frames;
    hooked = hooker.Connected;
    // The frame the hook lets go in drops the rope at its end.
    if (hooked) {
      ++held;
      roped += hooker.Trunk && hooker.Trunk->gameObject().GetComponent<RopeJoint>();
    }
  }
  state.counters["pulls"] = pulls;
  state.counters["frames_per_pull"] = pulls > 0 ? static_cast<double>(frames) / pulls : 0.0;
  // Of the frames the tree stayed on the hook, the share with the rope on: 1 when all is well.
  state.counters["roped"] = held > 0 ? static_cast<double>(roped) / static_cast<double>(held) : 0.0;
}
BENCHMARK(BM_CraneWinchFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.6);

}  // namespace
