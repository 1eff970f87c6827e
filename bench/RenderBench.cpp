/*
 * Builds a stretch of level in code and times whole frames of it in an offscreen window, one run
 * for each registered quality level. BM_RenderFrame opens the window, adds a renderer to a fresh
 * world, sets the quality and then lets BuildScene fill the world. A short warm-up follows, after
 * which the shared TimeFrames does the measuring and fills in the counters. The window has to come
 * first, since the renderer takes its screen size from it.
 */
#include <benchmark/benchmark.h>

#include "bench/OffscreenBench.h"
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace bw;

GameObject& Box(World& world, Vector3 position, Vector3 scale, const std::shared_ptr<Mesh>& mesh,
                const std::shared_ptr<Material>& material, Transform* parent = nullptr) {
  GameObject& obj = world.CreateGameObject("Box", parent);
  obj.transform().SetPosition(position);
  obj.transform().SetLocalScale(scale);
  obj.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  obj.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  return obj;
}

// A stretch of level as the game draws it: ground, a forest of trees sharing a mesh, rocks in a
// static batch, water, exhaust smoke, the crane cable, and a HUD.
void BuildScene(World& world) {
  RenderSettings& settings = RenderSettings::Of(world);
  settings.fog = true;
  // The furthest row of trees is at z = 5 + 9 x 8 = 77, 92 units ahead of the camera's z of -15,
  // so the forest reaches well into the fog without leaving its range.
  settings.fogStartDistance = 20;
  settings.fogEndDistance = 150;
  GameObject& cam = world.CreateGameObject("Main Camera");
  cam.tag = "MainCamera";
  // Matching the fog makes distant, fully fogged surfaces fade into the background instead of
  // standing out against it.
  cam.AddComponent<Camera>().backgroundColor = settings.fogColor;
  cam.transform().SetPosition({0, 6, -15});
  cam.transform().SetEulerAngles({15, 0, 0});
  GameObject& sun = world.CreateGameObject("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetEulerAngles({50, 30, 0});

  auto ground = std::make_shared<Material>("Blend 2 Textures");
  ground->SetFloat("_Blend", 0.4f);
  GameObject& floor = world.CreateGameObject("Ground");
  floor.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Plane(300, 30));
  floor.AddComponent<MeshRenderer>().SetSharedMaterial(ground);

  auto bark = std::make_shared<Material>("Snow");
  bark->SetFloat("_SnowAmount", 6);
  auto trunk = MeshPrimitives::Cube();
  // Fifteen columns by ten rows: tree 31 is in column 1, row 2, at x = 6 - 42 = -36 and z = 16 + 5
  // = 21. The y of 3 is half the height of 6, which stands a centred unit cube on the ground.
  for (int i = 0; i < 150; ++i)
    Box(world, {static_cast<float>(i % 15) * 6.f - 42.f, 3, static_cast<float>(i / 15) * 8.f + 5.f},
        {0.6f, 6, 0.6f}, trunk, bark);

  auto stone = std::make_shared<Material>();
  stone->SetColor(Color(0.5f, 0.5f, 0.48f, 1));
  GameObject& rocks = world.CreateGameObject("Rocks");
  for (int i = 0; i < 120; ++i) {
    GameObject& rock =
        Box(world, {static_cast<float>(i % 12) * 5.f - 28.f, 0.3f, static_cast<float>(i / 12) * 7.f + 2.f},
            {1.2f, 0.6f, 0.9f}, trunk, stone, &rocks.transform());
    rock.GetComponent<MeshFilter>()->mesh();  // each rock its own shape, as generated ones are
  }
  // Combine is given only the parent, so the rocks must already be its children, with their meshes
  // and materials set.
  StaticBatch::Combine(rocks);

  GameObject& water = world.CreateGameObject("Water");
  // Raised slightly above the ground plane; at the same height the two surfaces would flicker as
  // they compete for the same depth.
  water.transform().SetPosition({10, 0.05f, 0});
  water.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Plane(12, 16));
  water.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>("Water"));

  ParticleSystem& smoke = world.CreateGameObject("Exhaust").AddComponent<ParticleSystem>();
  smoke.transform().SetPosition({-2, 2, 0});
  smoke.transform().SetEulerAngles({-90, 0, 0});
  // Rate times lifetime sets the steady load: 100 a second, each living 2 s, make about 200
  // particles at once.
  smoke.emissionRateOverTime = 100;
  smoke.startLifetime = 2;
  smoke.startSpeed = 2;
  smoke.startSize = 0.7f;
  smoke.startColor = Color(0.3f, 0.3f, 0.3f, 0.7f);

  LineRenderer& cable = world.CreateGameObject("Cable").AddComponent<LineRenderer>();
  cable.SetPosition(0, {0, 4, 0});
  cable.SetPosition(1, {-5, 8, 6});

  GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < 6; ++i) {
    GameObject& panel = world.CreateGameObject("Panel", &canvas.transform());
    auto& rt = panel.AddComponent<RectTransform>();
    rt.sizeDelta = {160, 60};
    // Centres run from -500 to 500 in steps of 200, so panels 160 wide leave gaps of 40.
    rt.SetAnchoredPosition({-500.f + static_cast<float>(i) * 200.f, -300});
    auto& image = panel.AddComponent<Image>();
    image.color = Color(0.1f, 0.15f, 0.1f, 0.8f);
    image.type = Image::Type::Filled;
    image.fillMethod = i % 2 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal;
    image.SetFillAmount(0.7f);
  }
}

// Median time of a whole frame (logic, drawing and the GPU finishing it) at 1280 x 720.
void BM_RenderFrame(benchmark::State& state) {
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  {
    // Ends with this block, along with the renderer it owns, while the window is still open.
    World world(WorldOptions{":memory:", 1, false, false});
    Renderer& renderer = bench::AddRenderer(world, *window);
    QualitySettings::Of(world).SetLevel(static_cast<int>(state.range(0)));
    BuildScene(world);
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);  // shaders compiled, smoke at full flow
    // Waits out the drawing still queued from the warm-up, so that the first timed frame does not
    // pay for it.
    glFinish();

    bench::TimeFrames(state, world, *window, renderer);
  }
}
// Wall time counts towards the three second minimum; the default, the calling thread's processor
// time, would miss time spent waiting for drawing to finish.
BENCHMARK(BM_RenderFrame)
    ->ArgName("quality")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
