// Frame cost of the object model: lifecycle dispatch over many objects, and hierarchy copies.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {
namespace {

constexpr double kFrame = 1.0 / 60.0;

WorldOptions QuietWorld() { return WorldOptions{":memory:", 1, false, false}; }

// About the least work an Update can do, so its time is mostly the cost of dispatch.
class Counter : public ComponentOf<Counter> {
 public:
  long count = 0;
  void Update() override { ++count; }
};

// Adds a transform read and write to each update, moving about 0.0083 units in a frame of 1/60 s.
class Drifter : public ComponentOf<Drifter> {
 public:
  float speed = 0.5f;
  void Update() override {
    Vector3 p = transform().localPosition();
    p.x += speed * world().time().deltaTime();
    transform().SetLocalPosition(p);
  }
};

class Spinner : public ComponentOf<Spinner> {
 public:
  float angle = 0;
  // A frame of 1/60 s turns 1.5 degrees; wrapping keeps the angle small, so long runs do not lose
  // float precision.
  void Update() override { angle = mathf::WrapDegrees(angle + 90.f * world().time().deltaTime()); }
};

void BM_FrameTenThousandObjects(benchmark::State& state) {
  constexpr int kObjects = 10000;
  World world(QuietWorld());
  for (int i = 0; i < kObjects; ++i) {
    GameObject& go = world.CreateGameObject("log");
    go.AddComponent<Counter>();
    go.AddComponent<Drifter>();
    go.AddComponent<Spinner>();
  }
  world.Frame(kFrame);  // runs every Start, so the timed frames are steady ones
  for (auto _ : state) world.Frame(kFrame);
  state.counters["objects"] = kObjects;
  state.counters["components"] = kObjects * 3;
  // Each iteration counts 30000 updates, and kIsRate divides the total by the elapsed time. The
  // benchmark:: prefix is needed because Counter alone names the component above.
  state.counters["updates/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * 3, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameTenThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_InstantiateHierarchy(benchmark::State& state) {
  constexpr int kChildren = 10;
  constexpr int kBatch = 100;
  World world(QuietWorld());
  GameObject& truck = world.CreateGameObject("truck");
  truck.AddComponent<Counter>();
  for (int i = 0; i < kChildren; ++i) {
    GameObject& piece = world.CreateGameObject("piece", &truck.transform());
    piece.AddComponent<Drifter>();
    piece.AddComponent<Spinner>();
  }
  truck.SetActive(false);  // a template, not a live truck
  int made = 0;
  for (auto _ : state) {
    GameObject& copy = world.Instantiate(truck);
    benchmark::DoNotOptimize(&copy);
    // After every 100th copy the clock stops while the copies are cleared, so the scene cannot
    // grow with the iteration count. The template is a root object too and must be spared, as
    // later copies are made from it.
    if (++made % kBatch == 0) {
      state.PauseTiming();
      for (GameObject* o : world.activeScene().rootObjects())
        if (o != &truck) world.Destroy(*o);
      // Destroyed objects go during a frame, so one is run before timing resumes.
      world.Frame(kFrame);
      state.ResumeTiming();
    }
  }
  // The ten pieces plus the truck itself: 11.
  state.counters["objects/copy"] = kChildren + 1;
}
BENCHMARK(BM_InstantiateHierarchy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
