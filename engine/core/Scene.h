#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Component;
class GameObject;
class Transform;
class World;

// A set of game objects that is loaded and unloaded together. A scene under construction is not
// live: its objects get their Awake and OnEnable only when the scene is activated.
class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool live() const { return live_; }
  World& world() const { return *world_; }
  // Never reused, so code that remembers a scene can tell a reload of it from the scene itself.
  std::uint64_t serial() const { return serial_; }

  // A new object, active, at the origin; under `parent` (local pose kept) when given.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

  std::vector<GameObject*> rootObjects() const;
  int objectCount() const;
  // First object with that name in creation order; inactive ones only when asked.
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

 private:
  friend class World;
  friend class GameObject;

  void Register(Component& c);
  void Unregister(Component& c);
  // Hands an object's ownership to another scene (for objects that survive scene changes).
  std::unique_ptr<GameObject> Release(GameObject& obj);
  void Adopt(std::unique_ptr<GameObject> obj);
  void Compact();

  World* world_;
  std::string name_;
  int buildIndex_;
  std::uint64_t serial_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;  // null slots are compacted after each frame
  // The components that take part in each pass (Component::Pass, by bit index), in update order;
  // null slots are compacted likewise.
  // A pass's list sits at its Component::Pass bit's index.
  enum PassList : int { kFixedUpdateList, kUpdateList, kLateUpdateList, kPassCount };
  std::vector<Component*> passLists_[kPassCount];
  bool dirty_ = false;
};

}  // namespace bw
