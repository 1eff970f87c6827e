#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace bw {

class AudioSystem;
class Component;
class GameObject;
class Input;
class Scene;
class Store;
class Transform;
class WorldService;

struct WorldOptions {
  std::string storePath = ":memory:";
  std::uint64_t seed = 0x5EEDull;
  bool echoLog = true;
  bool captureLog = false;
  std::string logFile{};                   // empty: no log file
  LogLevel echoLevel = LogLevel::Warning;  // the least severe level shown on stderr
};

// Per-frame engine services that live beside the object model (physics, animation, drawing).
// They are called at their place in the frame.
class WorldService {
 public:
  virtual ~WorldService() = default;
  virtual void FixedStep(float /*dt*/) {}    // after every FixedUpdate pass
  virtual void EventPass() {}                // after the queued input actions, before Update
  virtual void AnimationPass() {}            // after routines, before LateUpdate
  virtual void Draw() {}                     // after LateUpdate
  virtual void SceneUnloading(Scene& /*scene*/) {}
};

// One running game: the clock, the objects and scenes, the store, input, audio, the log and the
// random source. Nothing is global, so several worlds can live in one process.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One frame, in this order: clock, background scene building, Start of new components,
  // fixed steps (FixedUpdate, services), input snapshot and queued input actions, services' event
  // pass (messages from outside the game), Update,
  // routines, animation pass, LateUpdate, drawing, deferred destroys, scene switch, store commit.
  void Frame(double realDelta);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Store& store() { return *store_; }
  Input& input() { return *input_; }
  AudioSystem& audio() { return *audio_; }
  // Starts timing each frame's phases (benchmarks); the profile lives as long as the world.
  FrameProfile& EnableProfile() {
    if (!profile_) profile_ = std::make_unique<FrameProfile>();
    return *profile_;
  }
  // Null unless EnableProfile was called.
  FrameProfile* profile() const { return profile_.get(); }
  SceneManager& scenes() { return scenes_; }

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }

  // New objects land in the active scene, or, while a scene's build steps run, in that scene.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Deep copy of a template object with its children and components; references between members
  // of the copied hierarchy point at the copies. The root's name gets "(Clone)" appended, as
  // copies in the engine are named. It lands in the active scene, under `parent` if given.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);

  // Destruction happens at the end of the frame, or after `delay` seconds of game time.
  void Destroy(GameObject& obj, float delay = 0.f);
  void Destroy(Component& c, float delay = 0.f);
  // Moves a root object (and its children) to the scene that survives scene changes.
  void DontDestroyOnLoad(GameObject& obj);

  // Active objects only, active scene first, then the persistent scene.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* FindIncludingInactive(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const;

  // Runs an action right after this frame's input snapshot, where input events are handled.
  void PostInputAction(std::function<void()> action) { inputActions_.push_back(std::move(action)); }

  void AddService(std::unique_ptr<WorldService> service) { services_.push_back(std::move(service)); }
  template <class T>
  T* FindService() const {
    for (const auto& s : services_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // The world's T, made with its default constructor on first use.
  template <class T>
  T& FindOrAddService() {
    if (T* existing = FindService<T>()) return *existing;
    auto owned = std::make_unique<T>();
    T& made = *owned;
    AddService(std::move(owned));
    return made;
  }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Scene;
  friend class Transform;

  // Lifecycle plumbing used by GameObject and Component.
  void Awaken(Component& c);
  void EnqueueStart(Component& c);
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void DestroyNow(GameObject& obj);
  void DestroyComponentNow(Component& c);
  // Hands a hierarchy to another scene, as parenting across scenes and DontDestroyOnLoad do.
  void MoveToScene(GameObject& root, Scene& to);
  void ActivateScene(std::unique_ptr<Scene> scene);
  Scene& CreationScene() { return building_ ? *building_ : *active_; }
  // Set by the scene manager around each build step, so code written against the world (shared
  // builders, Instantiate) fills the scene under construction.
  void SetBuildingScene(Scene* scene) { building_ = scene; }
  void UnloadActiveScene();

  void RunStarts();
  void RunFixedSteps();
  // One pass (a Scene::PassList) over the live scenes' components that take part in it.
  void RunUpdates(int pass, void (Component::*method)());
  void RunRoutines();
  void RunDestroys();
  // Index loop: a service may be added while the services run (a first per-world lookup).
  template <class F>
  void ForEachService(F&& f) {
    for (size_t i = 0; i < services_.size(); ++i) f(*services_[i]);
  }
  void LogRoutineError(const Component& owner, std::exception_ptr e);
  std::vector<Scene*> LiveScenes() const;

  Log log_;
  Time time_;
  Random random_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<FrameProfile> profile_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  Scene* building_ = nullptr;  // only between the start and end of one build step
  SceneManager scenes_;
  std::vector<std::unique_ptr<WorldService>> services_;

  std::vector<Ref<Component>> pendingStarts_;
  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    std::shared_ptr<bool> stopped = std::make_shared<bool>(false);  // handles watch this flag
  };
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  struct PendingDestroy {
    Ref<Object> target;
    double at;  // game time at which it is due
  };
  std::vector<PendingDestroy> destroys_;
  std::vector<std::function<void()>> inputActions_;
  bool quitRequested_ = false;
};

}  // namespace bw

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace bw {
template <class T>
T* World::FindObjectOfType() const {
  for (Scene* s : {active_.get(), persistent_.get()})
    for (GameObject* root : s->rootObjects())
      if (T* t = root->GetComponentInChildren<T>()) return t;
  return nullptr;
}
}  // namespace bw
