/*
 * Prepares a test world whose first level can be replaced by a scene file, then lets tests start
 * that level and step through it. The public constructors end in the private one, which reads the
 * game's build list, overrides the level 1 recipe when a file is given and listens for scene
 * loads. It requests no load itself, so engine() and truck() are meant for use after StartLevel.
 * The listener fills the list that RunUntil searches.
 */
#include "tests/support/LevelFixture.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/platform/Store.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/SceneNames.h"
#include "game/terrain/ZVC_WheelCollider.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/TestAssets.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace bw::test {

namespace {
void AddTruck(SceneSteps& steps) {
  steps.Add([](Scene& scene) {
    auto& truck = vehicle::ZVC_TruckBuilder::BuildTruck<game::ZVC_CarControllerV3, game::ZVC_WheelCollider>(
        scene.world(), {0, vehicle::ZVC_TruckBuilder::kRideHeight, 0}, Quaternion::identity());
    truck.gameObject().tag = "Player";
  });
}
}  // namespace

// With real levels the file is null, so the recipe stays the game's own and addToLevel is not
// used.
LevelFixture::LevelFixture(bool realLevels, std::function<void(Scene&)> addToLevel)
    : LevelFixture(realLevels ? nullptr : "scenes/flat-level.scene", true, std::move(addToLevel)) {}

LevelFixture::LevelFixture(GameTruck) : LevelFixture("scenes/game-truck-level.scene", false, {}) {}

LevelFixture::LevelFixture(const char* file, bool withTruck, std::function<void(Scene&)> addToLevel) {
  BuildList list = UseGameData(*tw, TestAssetRoots());
  if (file)
    list.SetRecipe(game::scenes::kFirstLevel, [file, withTruck, addToLevel](SceneSteps& steps) {
      // The recipe runs later, when the level loads, so it holds its own copies of the arguments.
      // The file's objects come first, then the truck, then the test's additions.
      AddSceneFile(steps, file);
      if (withTruck) AddTruck(steps);
      if (addToLevel) steps.Add(addToLevel);
    });
  tw->scenes().SetBuildList(std::move(list));
  tw->scenes().SetFallbackIndex(game::scenes::kMainMenu);
  tw->scenes().sceneLoaded.AddListener([this](Scene& scene) {
    ++loads_;
    loaded_.emplace_back(scene.buildIndex(), scene.name());
  });
}

game::GameEngine& LevelFixture::StartLevel(int stage) {
  // Stored before the load so the value is already there when the level starts.
  store().SetInt("Stage", stage);
  tw->scenes().LoadScene(game::scenes::kFirstLevel);
  tw.Step(2);  // activation at the end of the first frame, Start in the second
  return engine();
}

game::GameEngine& LevelFixture::engine() {
  GameObject* canvas = tw->Find("Canvas");
  auto* e = canvas ? canvas->GetComponent<game::GameEngine>() : nullptr;
  if (!e) throw std::runtime_error("no level controller in the active scene");
  return *e;
}

game::ZVC_CarControllerV3& LevelFixture::truck() {
  GameObject* t = tw->FindWithTag("Player");
  auto* c = t ? t->GetComponent<game::ZVC_CarControllerV3>() : nullptr;
  if (!c) throw std::runtime_error("no truck in the active scene");
  return *c;
}

GameObject& LevelFixture::Object(const std::string& name) {
  GameObject* obj = tw->FindIncludingInactive(name);
  if (!obj) throw std::runtime_error("no object " + name);
  return *obj;
}

bool LevelFixture::Shown(const std::string& name) { return Object(name).activeInHierarchy(); }

template <class Match>
bool LevelFixture::RunUntil(Match match, int maxFrames) {
  // Starting at the current count ignores earlier loads. Checking each new entry, not the active
  // scene, catches a scene that was replaced within the same step.
  size_t seen = loaded_.size();
  for (int i = 0; i < maxFrames; ++i) {
    tw.Step();
    for (; seen < loaded_.size(); ++seen)
      if (match(loaded_[seen])) return true;
  }
  return false;
}

bool LevelFixture::RunUntilLoaded(int buildIndex, int maxFrames) {
  return RunUntil([buildIndex](const auto& l) { return l.first == buildIndex; }, maxFrames);
}

bool LevelFixture::RunUntilLoaded(const std::string& name, int maxFrames) {
  return RunUntil([&name](const auto& l) { return l.second == name; }, maxFrames);
}

}  // namespace bw::test
