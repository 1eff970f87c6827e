#pragma once

#include <memory>
#include <string>
#include <string_view>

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

// CRTP helper giving a component its Clone (its copy constructor does the field copy).
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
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
