#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace bw {

class Scene;
class World;

// The steps that build a scene. Loading in the background runs them a few per frame.
class SceneSteps {
 public:
  void Add(std::function<void(Scene&)> step) { steps_.push_back(std::move(step)); }
  int count() const { return static_cast<int>(steps_.size()); }
  void Run(int index, Scene& scene) const { steps_[static_cast<size_t>(index)](scene); }

 private:
  std::vector<std::function<void(Scene&)>> steps_;
};

using SceneRecipe = std::function<void(SceneSteps&)>;

// Build index -> scene name -> recipe.
class BuildList {
 public:
  int Add(std::string name, SceneRecipe recipe);
  int count() const { return static_cast<int>(entries_.size()); }
  int IndexOf(std::string_view name) const;  // -1 when absent
  const std::string& NameOf(int index) const { return entries_[static_cast<size_t>(index)].name; }
  const SceneRecipe& RecipeOf(int index) const { return entries_[static_cast<size_t>(index)].recipe; }

 private:
  struct Entry {
    std::string name;
    SceneRecipe recipe;
  };
  std::vector<Entry> entries_;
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

  // Background loads keep frames short: each frame builds steps until the budget is spent.
  // With a step budget (repeatable headless runs) that many steps run per frame instead.
  void SetFrameBudgetMs(double ms) { budgetMs_ = ms; }
  void SetStepsPerFrame(int steps) { stepsPerFrame_ = steps; }

  // A scene is waiting to be switched in, or is being built and will switch in by itself when
  // done. A background load held back from activation does not count: it may wait for ever.
  bool switching() const;

  // Fires after a scene has been activated and its objects awoken.
  Event<Scene&> sceneLoaded;

  // Driven by the world.
  void RunBackgroundSteps();  // at the start of a frame
  void RunPendingLoad();      // at the end of a frame

 private:
  bool Known(int index) const;
  int Resolve(std::string_view name) const;
  void Activate(std::unique_ptr<Scene> scene);
  void RunStep(const SceneSteps& steps, int index, Scene& scene);

  World& world_;
  BuildList buildList_;
  int pendingIndex_ = -1;
  struct Background;
  std::unique_ptr<Background> background_;
  double budgetMs_ = 8.0;
  int stepsPerFrame_ = 0;
};

}  // namespace bw
