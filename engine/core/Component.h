#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/WhenAll.h"
#include "engine/core/WhenAny.h"

namespace bw {

class GameObject;
class Transform;
class World;
class Collider;
class Collision;

// A behaviour attached to a game object. The world calls the lifecycle methods on active objects
// and enabled components only, in the frame order of World::Frame.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies fields, not identity or lifecycle state
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  // Its Start has run: systems that call into components leave the ones still waiting alone.
  bool started() const { return started_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Starts a routine that runs until it ends, is stopped, or this component's object is
  // deactivated or destroyed. It runs at once up to its first wait. The handle stops this one
  // routine alone and tells whether it is done; dropping it changes nothing.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle routine) { routine.Stop(); }
  void StopAllCoroutines();

  // Named messages: return true when this component has a method of that name (and called it).
  virtual bool ReceiveMessage(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics and animation callbacks, called by those systems.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnAnimatorIK(int /*layer*/) {}
  virtual void OnWillRenderObject() {}

  // A deep copy with this component's fields, for Instantiate.
  virtual std::unique_ptr<Component> Clone() const = 0;

  // The per-frame passes whose method this component's type overrides: the world calls each
  // pass only on the components that have something to do in it.
  enum Pass : std::uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kAllPasses = 7 };
  virtual std::uint8_t passes() const { return kAllPasses; }

 private:
  friend class GameObject;
  friend class World;
  friend class Scene;

  GameObject* owner_ = nullptr;  // set on attach; the owner outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable is still owed
  bool destroyed_ = false;
};

namespace detail {
// Whether T's own (or an ancestor's) declaration of the pass method is not Component's. When it
// cannot be told (the override is not public, or the name is overloaded) the answer is yes.
#define BW_OVERRIDES(Method)                                                                  \
  template <class T, class = void>                                                            \
  struct Overrides##Method : std::true_type {};                                               \
  template <class T>                                                                          \
  struct Overrides##Method<T, std::void_t<decltype(&T::Method)>>                              \
      : std::bool_constant<!std::is_same_v<decltype(&T::Method), void (Component::*)()>> {};
BW_OVERRIDES(FixedUpdate)
BW_OVERRIDES(Update)
BW_OVERRIDES(LateUpdate)
#undef BW_OVERRIDES
}  // namespace detail

// CRTP helper giving a component its Clone (its copy constructor does the field copy) and the
// passes it takes part in.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  std::uint8_t passes() const override {
    // A subclass that did not come through ComponentOf itself may override any of them.
    if (typeid(*this) != typeid(Derived)) return Component::kAllPasses;
    return (detail::OverridesFixedUpdate<Derived>::value ? Component::kFixedUpdatePass : 0) |
           (detail::OverridesUpdate<Derived>::value ? Component::kUpdatePass : 0) |
           (detail::OverridesLateUpdate<Derived>::value ? Component::kLateUpdatePass : 0);
  }
};

}  // namespace bw

#include "engine/core/GameObject.h"

namespace bw {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
}  // namespace bw
