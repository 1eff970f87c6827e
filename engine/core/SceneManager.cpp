#include "engine/core/SceneManager.h"

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace bw {

int BuildList::Add(std::string name, SceneRecipe recipe) {
  entries_.push_back({std::move(name), std::move(recipe)});
  return count() - 1;
}

int BuildList::IndexOf(std::string_view name) const {
  for (int i = 0; i < count(); ++i)
    if (entries_[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

struct SceneManager::Background {
  std::shared_ptr<AsyncLoad> op;
  std::unique_ptr<Scene> scene;
  SceneSteps steps;
  int next = 0;
};

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

bool SceneManager::switching() const {
  return pendingIndex_ >= 0 || (background_ && background_->op->allowSceneActivation);
}

bool SceneManager::Known(int index) const {
  if (index >= 0 && index < buildList_.count()) return true;
  world_.log().Error("Scene with build index " + std::to_string(index) +
                     " couldn't be loaded because it is not in the build list");
  return false;
}

int SceneManager::Resolve(std::string_view name) const {
  int index = buildList_.IndexOf(name);
  if (index < 0)
    world_.log().Error("Scene '" + std::string(name) +
                       "' couldn't be loaded because it is not in the build list");
  return index;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!Known(buildIndex)) return false;
  pendingIndex_ = buildIndex;
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  int index = Resolve(name);
  return index >= 0 && LoadScene(index);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!Known(buildIndex)) return nullptr;
  auto bg = std::make_unique<Background>();
  bg->op = std::make_shared<AsyncLoad>();
  bg->scene = std::make_unique<Scene>(world_, buildList_.NameOf(buildIndex), buildIndex);
  buildList_.RecipeOf(buildIndex)(bg->steps);
  background_ = std::move(bg);
  return background_->op;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = Resolve(name);
  return index >= 0 ? LoadSceneAsync(index) : nullptr;
}

void SceneManager::RunBackgroundSteps() {
  if (!background_) return;
  Background& bg = *background_;
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  int ran = 0;
  while (bg.next < bg.steps.count()) {
    RunStep(bg.steps, bg.next++, *bg.scene);
    ++ran;
    if (stepsPerFrame_ > 0) {
      if (ran >= stepsPerFrame_) break;
    } else if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs_) {
      break;
    }
  }
  int total = bg.steps.count();
  bg.op->progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(bg.next) / static_cast<float>(total);
  if (bg.next < total || !bg.op->allowSceneActivation) return;
  auto done = std::move(background_);
  Activate(std::move(done->scene));
  done->op->progress_ = 1.f;
  done->op->done_ = true;
}

void SceneManager::RunPendingLoad() {
  if (pendingIndex_ < 0) return;
  int index = pendingIndex_;
  pendingIndex_ = -1;
  background_.reset();  // an immediate load supersedes one in the background
  auto scene = std::make_unique<Scene>(world_, buildList_.NameOf(index), index);
  SceneSteps steps;
  buildList_.RecipeOf(index)(steps);
  for (int i = 0; i < steps.count(); ++i) RunStep(steps, i, *scene);
  Activate(std::move(scene));
}

void SceneManager::RunStep(const SceneSteps& steps, int index, Scene& scene) {
  world_.SetBuildingScene(&scene);
  steps.Run(index, scene);
  world_.SetBuildingScene(nullptr);
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  world_.ActivateScene(std::move(scene));
  sceneLoaded.Invoke(world_.activeScene());
}

}  // namespace bw
