/*
 * Owns a scene's game objects and keeps one list of components for each update pass. Release and
 * Unregister leave a null in the slot and set dirty_, so the other entries keep their positions;
 * Compact erases the nulls later and shifts what follows, so it must not run while a list is being
 * walked. Lookups go through objects_ in order, skipping nulls and objects being destroyed.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bw {

namespace {
// Counts across worlds too: a serial only names a scene, it carries no state.
std::atomic<std::uint64_t> nextSerial{1};
}  // namespace

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex), serial_(nextSerial++) {}

Scene::~Scene() {
  // Emptied first, so that no list points at a component that dies below.
  for (auto& list : passLists_) list.clear();
  // Children before parents keeps every hierarchy link valid while objects die.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& obj = *objects_.back();
  if (parent) obj.transform().SetParent(parent, false);
  return obj;
}

void Scene::Register(Component& c) {
  // List index p stands for bit 1 << p, so the constants must agree: a component whose passes are
  // 5 goes into lists 0 and 2.
  static_assert(1 << kFixedUpdateList == Component::kFixedUpdatePass && 1 << kUpdateList == Component::kUpdatePass &&
                1 << kLateUpdateList == Component::kLateUpdatePass && (1 << kPassCount) - 1 == Component::kAllPasses);
  const std::uint8_t passes = c.passes();
  for (int p = 0; p < kPassCount; ++p)
    if (passes & (1u << p)) passLists_[p].push_back(&c);
}

void Scene::Unregister(Component& c) {
  // Late registrations are the likeliest to leave first (a spawned object destroyed again).
  auto forget = [&](std::vector<Component*>& list) {
    auto it = std::find(list.rbegin(), list.rend(), &c);
    if (it == list.rend()) return false;
    *it = nullptr;
    return true;
  };
  // These bits must be the ones Register saw, or a pointer to the component stays behind in a
  // list.
  const std::uint8_t passes = c.passes();
  for (int p = 0; p < kPassCount; ++p)
    if ((passes & (1u << p)) && forget(passLists_[p])) dirty_ = true;
}

// Hands over ownership and leaves a null slot for Compact; returns null when the object is not in
// this scene.
std::unique_ptr<GameObject> Scene::Release(GameObject& obj) {
  for (auto& slot : objects_)
    if (slot.get() == &obj) {
      // Starts at 1, as Adopt does, so that both cover the same components.
      for (size_t i = 1; i < obj.components_.size(); ++i) Unregister(*obj.components_[i]);
      dirty_ = true;
      return std::move(slot);
    }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
  obj->scene_ = this;
  for (size_t i = 1; i < obj->components_.size(); ++i) Register(*obj->components_[i]);
  // Joins at the end, so lookups reach it after the objects already here.
  objects_.push_back(std::move(obj));
}

void Scene::Compact() {
  if (!dirty_) return;
  std::erase(objects_, nullptr);
  for (auto& list : passLists_) std::erase(list, nullptr);
  dirty_ = false;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (o && !o->destroying_ && !o->transform().parent()) roots.push_back(o.get());
  return roots;
}

int Scene::objectCount() const {
  int n = 0;
  for (const auto& o : objects_)
    if (o && !o->destroying_) ++n;
  return n;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  for (const auto& o : objects_)
    if (o && !o->destroying_ && o->name == name && (includeInactive || o->activeInHierarchy()))
      return o.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy() && o->tag == tag) return o.get();
  return nullptr;
}

// Appends to out without clearing it, so results from several calls can be gathered.
void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
}

}  // namespace bw
