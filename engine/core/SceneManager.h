#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace bw {

class Scene;
class World;

// The steps that build a scene. Loading in the background runs them a few per frame. A step
// may add further steps (a file read in the first step says how much there is to build), and
// may declare the scene unloadable, which ends the build.
class SceneSteps {
 public:
  void Add(std::function<void(Scene&)> step) { steps_.push_back(std::move(step)); }
  int count() const { return static_cast<int>(steps_.size()); }
  // A deque: steps added while one runs leave the running one where it is.
  void Run(int index, Scene& scene) const { steps_[static_cast<size_t>(index)](scene); }

  void Fail(std::string why) { failure_ = std::move(why); }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  std::deque<std::function<void(Scene&)>> steps_;
  std::string failure_;
};

using SceneRecipe = std::function<void(SceneSteps&)>;

// Build index -> scene name -> recipe, and scenes that are only ever loaded by name (they have
// no index, so no stored index can reach them).
class BuildList {
 public:
  int Add(std::string name, SceneRecipe recipe);
  void AddNamed(std::string name, SceneRecipe recipe);
  // Builds the scene of that index another way (tests swap a level's art, keeping the list).
  void SetRecipe(int index, SceneRecipe recipe) { entries_[static_cast<size_t>(index)].recipe = std::move(recipe); }
  // Scenes with a build index.
  int count() const { return static_cast<int>(entries_.size()); }
  int IndexOf(std::string_view name) const;  // -1 when absent or named only
  const std::string& NameOf(int index) const { return entries_[static_cast<size_t>(index)].name; }
  const SceneRecipe& RecipeOf(int index) const { return entries_[static_cast<size_t>(index)].recipe; }
  const SceneRecipe* RecipeNamed(std::string_view name) const;
  std::vector<std::string> names() const;  // indexed ones first, in order

 private:
  struct Entry {
    std::string name;
    SceneRecipe recipe;
  };
  std::vector<Entry> entries_;
  std::vector<Entry> named_;
};

// A background load: progress runs from 0 to 0.9 while building and is 1 once activated.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

// Loads scenes of the build list: at once (at the end of the frame) or in the background.
class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  void SetBuildList(BuildList list) { buildList_ = std::move(list); }
  const BuildList& buildList() const { return buildList_; }
  int sceneCountInBuildSettings() const { return buildList_.count(); }

  // Replaces the active scene at the end of this frame. An unknown index or name logs one error
  // line and leaves the current scene running.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  // Builds the scene a few steps per frame and activates it when done (and allowed).
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);

  // Builds a scene of the list into a scene of its own that never goes live (the data check,
  // printouts, tests). Null with `failure` set when it cannot be built.
  std::unique_ptr<Scene> BuildDetached(std::string_view name, std::string& failure);

  // Background loads keep frames short: each frame builds steps until the budget is spent.
  // With a step budget (repeatable headless runs) that many steps run per frame instead.
  void SetFrameBudgetMs(double ms) { budgetMs_ = ms; }
  void SetStepsPerFrame(int steps) { stepsPerFrame_ = steps; }

  // A scene is waiting to be switched in, or is being built and will switch in by itself when
  // done. A background load held back from activation does not count: it may wait for ever.
  bool switching() const;

  // Fires after a scene has been activated and its objects awoken.
  Event<Scene&> sceneLoaded;

  // Where a player goes when a scene cannot be built (the main menu); -1 stays put.
  void SetFallbackIndex(int index) { fallbackIndex_ = index; }
  // Why the last scene that could not be built failed, for a notice on the fallback scene;
  // taking it clears it.
  std::string TakeLoadFailure() { return std::exchange(loadFailure_, {}); }
  const std::string& loadFailure() const { return loadFailure_; }

  // Driven by the world.
  void RunBackgroundSteps();  // at the start of a frame
  void RunPendingLoad();      // at the end of a frame

 private:
  bool Known(int index) const;
  // The build index or, for named-only scenes, -1 with `named` set; false when unknown.
  bool Resolve(std::string_view name, int& index, const SceneRecipe*& recipe) const;
  void Activate(std::unique_ptr<Scene> scene);
  void RunStep(const SceneSteps& steps, int index, Scene& scene);
  // A build that failed: logs why and goes to the fallback scene instead.
  void Abandon(const Scene& scene, const SceneSteps& steps);
  std::shared_ptr<AsyncLoad> StartBackground(std::string name, int index, const SceneRecipe& recipe);

  World& world_;
  BuildList buildList_;
  int pendingIndex_ = -1;
  const SceneRecipe* pendingNamed_ = nullptr;
  std::string pendingName_;
  int fallbackIndex_ = -1;
  std::string loadFailure_;
  struct Background;
  std::unique_ptr<Background> background_;
  double budgetMs_ = 8.0;
  int stepsPerFrame_ = 0;
};

}  // namespace bw
