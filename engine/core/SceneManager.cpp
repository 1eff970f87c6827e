/*
 * Turns scene recipes into live scenes, either in one go at the end of a frame or spread over
 * several frames. LoadScene only notes a request for RunPendingLoad, while the async calls set up
 * the single background build that RunBackgroundSteps advances. Both paths run their steps through
 * RunStep and end in Activate on success or in Abandon on failure, which can queue the fallback
 * scene as an ordinary pending load.
 */
#include "engine/core/SceneManager.h"

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace bw {

// The returned build index is the entry's position, so the first scene added gets 0 and later
// additions never shift it.
int BuildList::Add(std::string name, SceneRecipe recipe) {
  entries_.push_back({std::move(name), std::move(recipe)});
  return count() - 1;
}

void BuildList::AddNamed(std::string name, SceneRecipe recipe) {
  named_.push_back({std::move(name), std::move(recipe)});
}

int BuildList::IndexOf(std::string_view name) const {
  for (int i = 0; i < count(); ++i)
    if (entries_[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

// The pointer goes into named_, so adding a named scene or replacing the list invalidates it. A
// pending load by name holds such a pointer until the end of the frame.
const SceneRecipe* BuildList::RecipeNamed(std::string_view name) const {
  for (const auto& e : named_)
    if (e.name == name) return &e.recipe;
  return nullptr;
}

std::vector<std::string> BuildList::names() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.name);
  for (const auto& e : named_) out.push_back(e.name);
  return out;
}

// The one background build in progress. The caller shares op, so the handle outlives this struct;
// next is the first step not yet run.
struct SceneManager::Background {
  std::shared_ptr<AsyncLoad> op;
  std::unique_ptr<Scene> scene;
  SceneSteps steps;
  int next = 0;
};

SceneManager::SceneManager(World& world) : world_(world) {}
// Defined here because destroying background_ needs the complete Background type.
SceneManager::~SceneManager() = default;

bool SceneManager::switching() const {
  return pendingIndex_ >= 0 || pendingNamed_ || (background_ && background_->op->allowSceneActivation);
}

bool SceneManager::Known(int index) const {
  if (index >= 0 && index < buildList_.count()) return true;
  world_.log().Error("Scene with build index " + std::to_string(index) +
                     " couldn't be loaded because it is not in the build list");
  return false;
}

// A name with a build index wins over a named-only scene of the same name. On failure index is -1
// and recipe is null.
bool SceneManager::Resolve(std::string_view name, int& index, const SceneRecipe*& recipe) const {
  index = buildList_.IndexOf(name);
  recipe = index >= 0 ? &buildList_.RecipeOf(index) : buildList_.RecipeNamed(name);
  if (!recipe)
    world_.log().Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
  return recipe != nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!Known(buildIndex)) return false;
  // The last request of a frame wins. Setting one kind of pending load clears the other, so
  // RunPendingLoad never has to choose between them.
  pendingIndex_ = buildIndex;
  pendingNamed_ = nullptr;
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  int index = -1;
  const SceneRecipe* recipe = nullptr;
  if (!Resolve(name, index, recipe)) return false;
  if (index >= 0) return LoadScene(index);
  pendingIndex_ = -1;
  pendingNamed_ = recipe;
  pendingName_ = std::string(name);
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::StartBackground(std::string name, int index, const SceneRecipe& recipe) {
  auto bg = std::make_unique<Background>();
  bg->op = std::make_shared<AsyncLoad>();
  bg->scene = std::make_unique<Scene>(world_, std::move(name), index);
  recipe(bg->steps);
  // Replaces any earlier background build and destroys its unfinished scene; the handle of that
  // build never reports done.
  background_ = std::move(bg);
  return background_->op;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!Known(buildIndex)) return nullptr;
  return StartBackground(buildList_.NameOf(buildIndex), buildIndex, buildList_.RecipeOf(buildIndex));
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = -1;
  const SceneRecipe* recipe = nullptr;
  if (!Resolve(name, index, recipe)) return nullptr;
  return StartBackground(std::string(name), index, *recipe);
}

void SceneManager::RunBackgroundSteps() {
  if (!background_) return;
  Background& bg = *background_;
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  int ran = 0;
  // The count is read again each time round because a step may add more steps.
  while (bg.next < bg.steps.count()) {
    RunStep(bg.steps, bg.next++, *bg.scene);
    if (bg.steps.failed()) {
      // Taken out of background_ first, so the failed build is gone when this returns. Its handle
      // stays short of done, and a fallback queued by Abandon is loaded at the end of the frame.
      auto failed = std::move(background_);
      Abandon(*failed->scene, failed->steps);
      return;
    }
    ++ran;
    // Both budgets are checked after a step has run, so even a step longer than the time budget
    // makes progress each frame.
    if (stepsPerFrame_ > 0) {
      if (ran >= stepsPerFrame_) break;
    } else if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs_) {
      break;
    }
  }
  int total = bg.steps.count();
  // With 3 of 6 steps run this gives 0.45. Steps added along the way raise the total, so progress
  // can also fall.
  bg.op->progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(bg.next) / static_cast<float>(total);
  // A finished build held back from activation waits here at 0.9 and is looked at again each
  // frame.
  if (bg.next < total || !bg.op->allowSceneActivation) return;
  // background_ is emptied before activation, so a sceneLoaded listener can start another
  // background load. The handle turns done only after the listeners have run.
  auto done = std::move(background_);
  Activate(std::move(done->scene));
  done->op->progress_ = 1.f;
  done->op->done_ = true;
}

void SceneManager::RunPendingLoad() {
  if (pendingIndex_ < 0 && !pendingNamed_) return;
  // The request is copied out and cleared before any step runs, so what is pending afterwards was
  // asked for during this build or by Abandon.
  const int index = pendingIndex_;
  const SceneRecipe& recipe = index >= 0 ? buildList_.RecipeOf(index) : *pendingNamed_;
  const std::string name = index >= 0 ? buildList_.NameOf(index) : pendingName_;
  pendingIndex_ = -1;
  pendingNamed_ = nullptr;
  background_.reset();  // an immediate load supersedes one in the background
  auto scene = std::make_unique<Scene>(world_, name, index);
  SceneSteps steps;
  recipe(steps);
  for (int i = 0; i < steps.count(); ++i) {
    RunStep(steps, i, *scene);
    if (steps.failed()) {
      // Abandon may set pendingIndex_ to the fallback, which the nested call then builds. With
      // nothing pending that call returns at once and the current scene stays.
      Abandon(*scene, steps);
      // The fallback is built now, in this same frame, so no frame shows a half-made scene.
      RunPendingLoad();
      return;
    }
  }
  Activate(std::move(scene));
}

// Uses neither Activate nor Abandon, so a failure here queues no fallback and leaves loadFailure_
// alone. A half-built scene is destroyed on return.
std::unique_ptr<Scene> SceneManager::BuildDetached(std::string_view name, std::string& failure) {
  int index = -1;
  const SceneRecipe* recipe = nullptr;
  if (!Resolve(name, index, recipe)) {
    failure = "not in the build list";
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(world_, std::string(name), index);
  SceneSteps steps;
  (*recipe)(steps);
  for (int i = 0; i < steps.count(); ++i) {
    RunStep(steps, i, *scene);
    if (steps.failed()) {
      failure = steps.failure();
      return nullptr;
    }
  }
  return scene;
}

void SceneManager::Abandon(const Scene& scene, const SceneSteps& steps) {
  // The build has said what is wrong (an error line naming the file and place); this only says
  // where the player goes instead.
  world_.log().Info("Scene '" + scene.name() + "' couldn't be loaded; going to the fallback scene");
  loadFailure_ = scene.name() + ": " + steps.failure();
  // A fallback that cannot load itself is not retried: the current scene stays.
  if (fallbackIndex_ >= 0 && fallbackIndex_ != scene.buildIndex() && fallbackIndex_ < buildList_.count())
    pendingIndex_ = fallbackIndex_;
}

// The world knows the scene under construction only while a step runs; between the steps of a
// background build it is reset to null.
void SceneManager::RunStep(const SceneSteps& steps, int index, Scene& scene) {
  world_.SetBuildingScene(&scene);
  steps.Run(index, scene);
  world_.SetBuildingScene(nullptr);
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  world_.ActivateScene(std::move(scene));
  // Ownership has passed to the world by now, so listeners get the scene from there.
  sceneLoaded.Invoke(world_.activeScene());
}

}  // namespace bw
