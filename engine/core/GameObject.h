#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace bw {

class Component;
class Transform;
class Scene;
class World;

// Whether a message nobody receives is an error.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A scene object: a name, tag and layer, an active flag, a transform and its components.
// Objects are owned by their scene; partners hold them through Ref<GameObject>.
class GameObject : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  World& world() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The object's T, added when it has none.
  template <class T>
  T& GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>();
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth-first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each ancestor.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this object that declares it; logs the
  // engine's error line when none does, unless told a receiver is optional. True when one did.
  bool SendMessage(std::string_view method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);

 private:
  friend class Scene;
  friend class World;
  friend class Transform;
  GameObject(Scene& scene, std::string name);
  // A copy made by Instantiate: identity reserved in advance, transform already copied.
  GameObject(Scene& scene, std::string name, std::shared_ptr<Lifeline> reserved,
             std::unique_ptr<Transform> transform);

  void Attach(std::unique_ptr<Component> c);
  static bool IsDead(const Component& c);
  // Hierarchy walks for the templates above, without needing Transform's definition here.
  int ChildCount() const;
  GameObject& ChildObject(int index) const;
  GameObject* ParentObject() const;
  // Recomputes active-in-hierarchy for this subtree, calling OnEnable/OnDisable as it changes.
  void RefreshActive(bool parentActive);

  Scene* scene_;  // owning scene; updated when the object moves to another scene
  Transform* transform_ = nullptr;  // always components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

}  // namespace bw

#include "engine/core/Transform.h"

namespace bw {
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (int i = 0, n = ChildCount(); i < n; ++i)
    if (auto* t = ChildObject(i).template GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (int i = 0, n = ChildCount(); i < n; ++i)
    for (T* t : ChildObject(i).template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->ParentObject())
    if (auto* c = o->GetComponent<T>()) return c;
  return nullptr;
}
}  // namespace bw
