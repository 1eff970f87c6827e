/*
 * Runs a game frame by frame and carries its objects from creation to destruction. Frame drives
 * the passes in a fixed order, and flags on the components (awoken_, onEnableCalled_, started_,
 * destroyed_) decide who gets which callback. Starts, destroys and posted input actions are queued
 * and worked off at set points, so a Destroy call inside a callback does not free what a loop is
 * still walking. Two scenes are in play: the active one and the persistent one that outlives scene
 * changes.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"

namespace bw {

namespace {
// Depth first, each parent before its children: A with children B and D, and C under B, gives A,
// B, C, D. Instantiate looks up parents by this order, and DestroyNow walks it backwards.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
void CollectSubtree(const GameObject& root, std::vector<const GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

World::World(WorldOptions options) : scenes_(*this) {
  log_.SetEcho(options.echoLog);
  log_.SetEchoLevel(options.echoLevel);
  log_.SetCapture(options.captureLog);
  // Opened before anything else runs, so the file holds every line of the run.
  if (!options.logFile.empty() && !log_.OpenFile(options.logFile))
    log_.Warning("cannot write the log file " + options.logFile);
  random_.Seed(options.seed);
  store_ = Store::Open(options.storePath, log_);
  input_ = std::make_unique<Input>();
  audio_ = std::make_unique<AudioSystem>(log_);
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  persistent_->live_ = true;
  active_ = std::make_unique<Scene>(*this, "Untitled", -1);
  active_->live_ = true;
}

World::~World() {
  // The survivors go last. An empty scene stands in for each unloaded one, so callbacks that look
  // around while the world closes still find scenes.
  UnloadActiveScene();
  active_ = std::make_unique<Scene>(*this, "Untitled", -1);
  // UnloadActiveScene works on active_ only, so the persistent scene is swapped into that place
  // and the empty one takes over as persistent_.
  std::swap(active_, persistent_);
  UnloadActiveScene();
  routines_.clear();
  // Last, so that values saved by the OnDisable and OnDestroy callbacks above are written too.
  if (store_) store_->Commit();
}

// ---- frame -------------------------------------------------------------------------------

void World::Frame(double realDelta) {
  FrameProfile* p = profile_.get();
  time_.BeginFrame(realDelta);
  if (const std::string complaint = time_.TakeComplaint(); !complaint.empty()) log_.Warning(complaint);
  {
    const ProfileScope phase(p, FrameProfile::kBackground);
    scenes_.RunBackgroundSteps();
    RunStarts();
  }
  RunFixedSteps();

  {
    const ProfileScope phase(p, FrameProfile::kInput);
    input_->Snapshot();
    // Moved out first, so an action posted by another action waits for the next frame instead of
    // growing the list being walked.
    auto actions = std::move(inputActions_);
    inputActions_.clear();
    for (auto& action : actions) action();
    // The buffer goes back for the next frame's actions, so posting them allocates nothing.
    actions.clear();
    // Only when nothing new was posted; a swap would otherwise throw the new actions away.
    if (inputActions_.empty()) inputActions_.swap(actions);
    ForEachService([&](WorldService& s) { s.EventPass(); });
  }

  {
    const ProfileScope phase(p, FrameProfile::kUpdate);
    RunUpdates(Scene::kUpdateList, &Component::Update);
  }
  {
    const ProfileScope phase(p, FrameProfile::kRoutines);
    RunRoutines();
  }
  {
    const ProfileScope phase(p, FrameProfile::kAnimation);
    ForEachService([&](WorldService& s) { s.AnimationPass(); });
  }
  {
    const ProfileScope phase(p, FrameProfile::kLateUpdate);
    RunUpdates(Scene::kLateUpdateList, &Component::LateUpdate);
  }
  {
    const ProfileScope phase(p, FrameProfile::kDraw);
    ForEachService([&](WorldService& s) { s.Draw(); });
  }

  {
    const ProfileScope phase(p, FrameProfile::kEndOfFrame);
    RunDestroys();
    scenes_.RunPendingLoad();
  }
  {
    const ProfileScope phase(p, FrameProfile::kAudio);
    audio_->Update(time_.unscaledDeltaTime());
  }
  const ProfileScope phase(p, FrameProfile::kEndOfFrame);
  store_->Commit();
  // The pass lists may shrink only now, since RunUpdates relies on their positions within a pass.
  active_->Compact();
  persistent_->Compact();
  if (p) ++p->frames;
}

std::vector<Scene*> World::LiveScenes() const { return {persistent_.get(), active_.get()}; }

// Entries that are gone, started or destroyed drop out; inactive ones stay queued. With A waiting,
// B started and C waiting, A stays at 0, C moves from 2 to 1 and the list is cut to 2.
void World::RunStarts() {
  // Index loop: a Start may create components that start in this same pass. Those still waiting
  // move up in place, so a pass with some always waiting allocates nothing.
  size_t kept = 0;
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c || c->started_ || c->destroyed_) continue;
    if (!c->isActiveAndEnabled() || !c->owner_->scene().live()) {
      if (kept != i) pendingStarts_[kept] = std::move(pendingStarts_[i]);
      ++kept;
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.resize(kept);
}

void World::RunFixedSteps() {
  FrameProfile* p = profile_.get();
  while (time_.NextFixedStep()) {
    {
      const ProfileScope phase(p, FrameProfile::kFixedUpdate);
      RunUpdates(Scene::kFixedUpdateList, &Component::FixedUpdate);
    }
    const ProfileScope phase(p, FrameProfile::kPhysics);
    ForEachService([&](WorldService& s) { s.FixedStep(time_.fixedDeltaTime()); });
    if (p) ++p->fixedSteps;
  }
  time_.EndFixedSteps();
}

void World::RunUpdates(int pass, void (Component::*method)()) {
  // Components that join a scene during the pass (new ones, or ones whose object moved between
  // scenes) wait for the next pass, so none runs twice. Lists only grow or lose entries to null
  // slots until the end of the frame, so the counts stay valid.
  Scene* const scenes[] = {persistent_.get(), active_.get()};
  size_t counts[2];
  for (size_t s = 0; s < 2; ++s) counts[s] = scenes[s]->passLists_[pass].size();
  for (size_t s = 0; s < 2; ++s) {
    auto& list = scenes[s]->passLists_[pass];
    for (size_t i = 0; i < counts[s]; ++i) {
      Component* c = list[i];
      // started_ keeps a component out of the updates until RunStarts has reached it. The tests
      // are made at the moment of the call, so one disabled earlier in this pass is left out.
      if (c && c->started_ && c->isActiveAndEnabled()) (c->*method)();
    }
  }
}

// ---- lifecycle -----------------------------------------------------------------------------

void World::Awaken(Component& c) {
  if (c.awoken_ || &c == &c.owner_->transform()) return;
  // An earlier component's Awake may have switched the object off again; and a component added
  // to a dying object never wakes.
  const GameObject& o = *c.owner_;
  if (!o.activeInHierarchy() || !o.scene().live() || o.destroying_) return;
  // Set before Awake, so a nested activation can't wake it a second time.
  c.awoken_ = true;
  c.Awake();
  if (c.destroyed_) return;
  if (c.enabled_ && c.owner_->activeInHierarchy() && !c.onEnableCalled_) {
    c.onEnableCalled_ = true;
    c.OnEnable();
  }
  // Queued even when disabled: RunStarts holds the entry until the component is active and
  // enabled.
  EnqueueStart(c);
}

void World::EnqueueStart(Component& c) { pendingStarts_.emplace_back(&c); }

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  auto entry = std::make_unique<RunningRoutine>(RunningRoutine{Ref<Component>(&owner), std::move(routine)});
  // The entry lives on the heap, so r stays valid when the first step starts further routines and
  // routines_ grows.
  RunningRoutine& r = *entry;
  RoutineHandle handle(r.stopped);
  routines_.push_back(std::move(entry));
  // False means the routine is already over. It is only flagged, as this call may come from inside
  // RunRoutines, whose erase then removes it.
  if (!r.routine.Begin(time_)) {
    if (auto e = r.routine.error()) LogRoutineError(owner, e);
    *r.stopped = true;
  }
  return handle;
}

void World::StopRoutines(const Component& owner) {
  // Marked only: a routine may be stopping itself, so frames are freed after the routine pass.
  for (auto& r : routines_)
    if (r->owner.get() == &owner) *r->stopped = true;
}

void World::RunRoutines() {
  // The size is read anew each time, so a routine started during the pass is ticked in it as well.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& r = *routines_[i];
    if (*r.stopped) continue;
    Component* owner = r.owner.get();
    // Switching the object off ends the routine for good; it does not resume later. Disabling just
    // the component leaves it running, as enabled_ is not tested.
    if (!owner || owner->destroyed_ || !owner->owner_->activeInHierarchy()) {
      *r.stopped = true;
      continue;
    }
    if (!r.routine.Tick(time_)) {
      if (auto e = r.routine.error()) LogRoutineError(*owner, e);
      *r.stopped = true;
    }
  }
  std::erase_if(routines_, [](const auto& r) { return *r->stopped; });
}

void World::LogRoutineError(const Component& owner, std::exception_ptr e) {
  std::string what = "unknown error";
  // An exception_ptr can be read only by throwing it again. What is not a std::exception keeps the
  // text set above.
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  log_.Error("Routine of '" + owner.name() + "' stopped: " + what);
}

// ---- creation ------------------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  // The parent's scene wins over a scene under construction, so child and parent share a scene.
  Scene& target = parent ? parent->gameObject().scene() : CreationScene();
  return target.CreateGameObject(std::move(name), parent);
}

// Copies in three stages: reserve a place for every original in the CloneContext, build the copies
// switched off in CollectSubtree order, then place and parent the root and work out what is
// active. References map onto the copies only while the context exists.
GameObject& World::Instantiate(const GameObject& original, Transform* parent,
                               bool worldPositionStays) {
  std::vector<const GameObject*> originals;
  CollectSubtree(original, originals);

  Scene& target = parent ? parent->gameObject().scene() : CreationScene();
  std::vector<GameObject*> copies;
  {
    // Only while copying: refs that callbacks copy later must not be re-pointed.
    CloneContext ctx;
    // All places come first, so a component of the first object can refer to one in the last
    // before that is copied.
    for (const GameObject* o : originals) {
      ctx.Reserve(*o);
      for (const auto& c : o->components_) ctx.Reserve(*c);
    }
    for (const GameObject* o : originals) {
      auto transformCopy = std::make_unique<Transform>(o->transform());
      std::string name = o == &original ? o->name + "(Clone)" : o->name;
      target.objects_.push_back(std::unique_ptr<GameObject>(new GameObject(
          target, std::move(name), ctx.Mapped(o->lifeline()), std::move(transformCopy))));
      GameObject& copy = *target.objects_.back();
      copy.tag = o->tag;
      copy.layer = o->layer;
      copy.activeSelf_ = o->activeSelf_;
      // Awake waits until the whole copy is linked, as the engine does.
      copy.activeInHierarchy_ = false;
      if (o != &original) {
        // The parent precedes its child in originals and each original adds one copy, so the same
        // index fits both lists. For A, B and C with C under B, find gives 1 and copies[1] is B's
        // copy.
        size_t parentIndex = static_cast<size_t>(
            std::find(originals.begin(), originals.end(), &o->transform().parent()->gameObject()) -
            originals.begin());
        copy.transform().SetParent(&copies[parentIndex]->transform(), false);
      }
      // Slot 0 is the transform, already copied above.
      for (size_t i = 1; i < o->components_.size(); ++i) {
        if (o->components_[i]->destroyed_) continue;
        copy.Attach(o->components_[i]->Clone());
      }
      copies.push_back(&copy);
    }
  }
  if (original.transform().parent()) {
    // A root copy of a child template keeps the template's world pose.
    Transform& t = copies.front()->transform();
    // The copy has no parent yet, so its local values are world values. A template at local x 3
    // under a parent at x 2, unrotated and unscaled, gives 5.
    t.SetLocalPosition(original.transform().position());
    t.SetLocalRotation(original.transform().rotation());
    t.SetLocalScale(original.transform().lossyScale());
  }

  GameObject& root = *copies.front();
  root.transform().SetParent(parent, worldPositionStays);
  Transform* p = root.transform().parent();
  // activeInHierarchy_ was forced to false in every copy, so the real state is worked out here,
  // once all links stand. A root without a parent counts as under an active one.
  root.RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
  return root;
}

GameObject& World::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  GameObject& copy = Instantiate(original, parent, false);
  copy.transform().SetPositionAndRotation(position, rotation);
  return copy;
}

// ---- destruction ---------------------------------------------------------------------------

void World::Destroy(GameObject& obj, float delay) {
  // A negative delay counts as 0. At game time 10 a delay of 2.5 is due at 12.5; the Ref lets the
  // entry lapse if the target goes first.
  destroys_.push_back({Ref<Object>(&obj), time_.timeAsDouble() + std::max(0.f, delay)});
}

void World::Destroy(Component& c, float delay) {
  destroys_.push_back({Ref<Object>(&c), time_.timeAsDouble() + std::max(0.f, delay)});
}

void World::RunDestroys() {
  // OnDestroy may destroy more; keep going until nothing due is left (bounded, in case of loops).
  for (int pass = 0; pass < 64; ++pass) {
    std::vector<Ref<Object>> due;
    double now = time_.timeAsDouble();
    // Due entries leave the queue before any callback runs, because OnDestroy may add to
    // destroys_. After 64 passes the rest stays queued for the next frame.
    std::erase_if(destroys_, [&](const PendingDestroy& d) {
      if (!d.target) return true;
      if (d.at > now + 1e-9) return false;
      due.push_back(d.target);
      return true;
    });
    if (due.empty()) return;
    for (auto& target : due) {
      Object* o = target.get();
      // Gone already, for instance a child whose parent came earlier in this batch.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
}

// Works in rounds over the whole subtree: flag all, OnDisable for all, OnDestroy for all, then
// free. So a callback can still reach the other objects of the subtree, whichever comes first.
void World::DestroyNow(GameObject& obj) {
  if (obj.destroying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(obj, subtree);
  for (GameObject* o : subtree) o->destroying_ = true;
  bool live = obj.scene().live();
  for (GameObject* o : subtree) {
    for (size_t i = 1; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      if (live && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
      }
    }
  }
  for (GameObject* o : subtree) {
    for (size_t i = 1; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      StopRoutines(c);
      if (live && c.awoken_) c.OnDestroy();
    }
  }
  // Otherwise the surviving parent would keep a child link to a freed object.
  obj.transform().DetachFromParent();
  // Children first, so no object outlives the parent links it needs.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    auto owned = o->scene().Release(*o);
    owned.reset();
  }
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  GameObject& owner = c.gameObject();
  if (&c == &owner.transform()) {
    log_.Error("Can't destroy Transform component of '" + owner.name + "'.");
    return;
  }
  if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    c.OnDisable();
  }
  c.destroyed_ = true;
  StopRoutines(c);
  if (c.awoken_) c.OnDestroy();
  // Must come before the erase, which frees the component and leaves c dangling.
  owner.scene().Unregister(c);
  auto& list = owner.components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      list.erase(it);
      break;
    }
}

void World::DontDestroyOnLoad(GameObject& obj) {
  MoveToScene(obj.transform().root().gameObject(), *persistent_);
}

void World::MoveToScene(GameObject& root, Scene& to) {
  // An object already marked for its end stays with its scene.
  if (root.destroying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree)
    if (&o->scene() != &to)
      if (auto owned = o->scene().Release(*o)) to.Adopt(std::move(owned));
  // Objects built in a scene that is not live yet wake up when they join a live one (Awaken
  // passes over everything already awake or inactive).
  if (!to.live()) return;
  for (GameObject* o : subtree)
    for (size_t i = 1; i < o->components_.size(); ++i)
      if (!o->components_[i]->destroyed_) Awaken(*o->components_[i]);
}

// ---- scenes ----------------------------------------------------------------------------------

void World::UnloadActiveScene() {
  Scene& scene = *active_;
  ForEachService([&](WorldService& s) { s.SceneUnloading(scene); });
  std::vector<GameObject*> all;
  for (auto& o : scene.objects_)
    if (o) all.push_back(o.get());
  // Marked before any OnDisable or OnDestroy, so DestroyNow, MoveToScene and Awaken turn these
  // objects down.
  for (GameObject* o : all) o->destroying_ = true;
  if (scene.live()) {
    for (GameObject* o : all)
      for (size_t i = 1; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (!c.destroyed_ && c.onEnableCalled_) {
          c.onEnableCalled_ = false;
          c.OnDisable();
        }
      }
  }
  for (GameObject* o : all)
    for (size_t i = 1; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      StopRoutines(c);
      if (scene.live() && c.awoken_) c.OnDestroy();
    }
  // Callbacks above may have moved objects out (DontDestroyOnLoad); those are no longer ours.
  std::erase_if(routines_, [](const auto& r) { return *r->stopped; });
  // active_ is null from here until the caller puts in a new scene.
  active_.reset();
}

void World::ActivateScene(std::unique_ptr<Scene> scene) {
  UnloadActiveScene();
  active_ = std::move(scene);
  // Must precede the loop, since Awaken passes over scenes that are not live.
  active_->live_ = true;
  // Awake and OnEnable for everything first, in hierarchy order; Start follows in the next Start pass.
  for (GameObject* root : active_->rootObjects()) {
    std::vector<GameObject*> subtree;
    CollectSubtree(*root, subtree);
    for (GameObject* o : subtree) {
      if (o->destroying_ || !o->activeInHierarchy()) continue;
      for (size_t i = 1; i < o->components_.size(); ++i)
        if (!o->components_[i]->destroyed_) Awaken(*o->components_[i]);
    }
  }
}

// ---- lookups --------------------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
  // The first match wins, so a name found in both scenes gives the active scene's object.
  for (Scene* s : {active_.get(), persistent_.get()})
    if (auto* o = s->Find(name)) return o;
  return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
  for (Scene* s : {active_.get(), persistent_.get()})
    if (auto* o = s->Find(name, true)) return o;
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (Scene* s : {active_.get(), persistent_.get()})
    if (auto* o = s->FindWithTag(tag)) return o;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (Scene* s : {active_.get(), persistent_.get()}) s->FindAllWithTag(tag, out);
  return out;
}

}  // namespace bw
