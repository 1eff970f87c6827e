#include "content/visuals/Level1Visuals.h"

#include <functional>
#include <memory>

#include "content/sounds/GeneratedSounds.h"
#include "content/visuals/EngineHum.h"
#include "content/visuals/FollowCamera.h"
#include "content/visuals/Level1Materials.h"
#include "content/visuals/Level1Scenery.h"
#include "content/visuals/RenderCheck.h"
#include "content/visuals/TerrainMesh.h"
#include "content/visuals/TruckDresser.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/common/SceneNames.h"
#include "vehicle/ZVC_CarController.h"

namespace bw::content {

namespace {

vehicle::ZVC_CarController* Truck(Scene& scene) {
  GameObject* truck = scene.FindWithTag(game::tags::kPlayer);
  return truck ? truck->GetComponent<vehicle::ZVC_CarController>() : nullptr;
}

void AddSkyAndSun(Scene& scene) {
  RenderSettings& settings = RenderSettings::Of(scene.world());
  settings.fog = true;
  settings.fogColor = kLevel1Sky;
  // The truck and what is around it stay clear; the truck's quality setting decides where the
  // fog ends (and the camera's reach with it).
  settings.fogStartDistance = 13.f;
  settings.ambientLight = Color(0.42f, 0.45f, 0.5f);

  GameObject& sun = scene.CreateGameObject("Sun");
  // From behind the truck's left, where the camera looks from.
  sun.transform().SetEulerAngles({50.f, 35.f, 0.f});
  auto& light = sun.AddComponent<Light>();
  light.color = Color(1.f, 0.96f, 0.88f);
  light.intensity = 1.05f;
  light.shadowStrength = 0.65f;
}

void AddEngineSound(vehicle::ZVC_CarController& truck) {
  GameObject& obj = truck.world().CreateGameObject("EngineSound", &truck.transform());
  auto& source = obj.AddComponent<AudioSource>();
  source.SetClip(EngineHumLoop());
  source.SetLoop(true);
  source.SetVolume(0.f);  // EngineHum raises it once the engine runs
  obj.AddComponent<EngineHum>();
}

// Made in every run: the game sets the main camera's reach from the quality setting.
void AddCamera(Scene& scene) {
  GameObject& obj = scene.CreateGameObject("Main Camera");
  obj.tag = "MainCamera";
  auto& camera = obj.AddComponent<Camera>();
  camera.backgroundColor = kLevel1Sky;
  camera.fieldOfView = 55.f;
  auto& follow = obj.AddComponent<FollowCamera>();
  if (vehicle::ZVC_CarController* truck = Truck(scene)) {
    follow.target = &truck->transform();
    follow.Snap();
  }
}

// A step that only runs when something will draw what it makes.
void AddDrawnStep(SceneSteps& steps, std::function<void(Scene&)> step) {
  steps.Add([step = std::move(step)](Scene& scene) {
    if (WorldIsDrawn(scene.world())) step(scene);
  });
}

}  // namespace

void AddLevel1VisualSteps(SceneSteps& steps) {
  // Filled by the first drawn step, shared by the rest while the scene is built.
  auto materials = std::make_shared<Level1Materials>();
  AddDrawnStep(steps, [materials](Scene& scene) {
    *materials = Level1Materials::Make();
    AddSkyAndSun(scene);
  });
  AddDrawnStep(steps, [materials](Scene&) { materials->PaintGround(); });
  AddDrawnStep(steps, [materials](Scene&) { materials->PaintProps(); });
  for (int row = 0; row < TerrainMesh::kChunksPerSide; ++row)
    AddDrawnStep(steps, [materials, row](Scene& scene) { Level1Scenery::AddGroundRow(scene, *materials, row); });
  AddDrawnStep(steps, [](Scene& scene) { Level1Scenery::BatchGround(scene); });
  AddDrawnStep(steps, [materials](Scene& scene) {
    Level1Scenery::AddRocks(scene, *materials);
    Level1Scenery::AddUndergrowth(scene, *materials);
  });
  AddDrawnStep(steps, [materials](Scene& scene) {
    Level1Scenery::AddTreeModels(scene, *materials);
    if (vehicle::ZVC_CarController* truck = Truck(scene)) TruckDresser::Dress(*truck, *materials);
  });
  steps.Add([](Scene& scene) {
    if (vehicle::ZVC_CarController* truck = Truck(scene)) AddEngineSound(*truck);
    AddCamera(scene);
  });
}

}  // namespace bw::content
