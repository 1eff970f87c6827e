/*
 * Builds a scene object around its transform, attaches components, and passes active-state changes
 * and messages on to them. Both constructors put the transform in slot 0, and the destructor and
 * the refresh loop rely on it staying there. SetActive changes only the object's own flag;
 * RefreshActive combines it with the parent's state, runs the callbacks and recurses into the
 * children. Since callbacks may re-enter these methods, the flags set here are written before the
 * callbacks they guard.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  components_.push_back(std::move(t));
}

GameObject::GameObject(Scene& scene, std::string n, std::shared_ptr<Lifeline> reserved,
                       std::unique_ptr<Transform> t)
    : Object(std::move(reserved)), name(std::move(n)), scene_(&scene) {
  transform_ = t.get();
  t->owner_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go first, the transform (which unlinks the hierarchy) last.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

World& GameObject::world() const { return scene_->world(); }

bool GameObject::IsDead(const Component& c) { return c.destroyed_; }

int GameObject::ChildCount() const { return transform_->childCount(); }
GameObject& GameObject::ChildObject(int index) const {
  return transform_->GetChild(index)->gameObject();
}
GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->parent();
  return p ? &p->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Bound before the move below empties c; the component stays at the same address when the vector
  // grows.
  Component& comp = *c;
  comp.owner_ = this;
  components_.push_back(std::move(c));
  scene_->Register(comp);
  // On an inactive object, or in a scene that is not live, the component stays asleep here;
  // RefreshActive awakens it when the object next turns active in a live scene.
  if (scene_->live() && activeInHierarchy_) world().Awaken(comp);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  // A root counts as having an active parent.
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed && scene_->live() && !destroying_) {
    World& w = world();
    // Index loops: callbacks may add components to this very object.
    for (size_t i = 1; i < components_.size(); ++i) {
      // A callback switched this object again; that inner refresh has dealt with the rest.
      if (activeInHierarchy_ != now) break;
      Component& c = *components_[i];
      if (c.destroyed_) continue;
      if (now) {
        if (!c.awoken_) w.Awaken(c);
        else if (c.enabled_ && !c.onEnableCalled_) {
          // Set first, so a refresh nested inside OnEnable does not call it a second time.
          c.onEnableCalled_ = true;
          c.OnEnable();
        }
      } else {
        w.StopRoutines(c);
        if (c.onEnableCalled_) {
          c.onEnableCalled_ = false;
          c.OnDisable();
        }
      }
    }
  }
  // A callback above may have flipped this object again; children follow the latest state.
  bool childParentActive = activeInHierarchy_;
  auto children = transform_->children();
  // Runs even when this object's state did not change; each child compares with its own flag, so
  // unchanged ones fire nothing.
  for (Transform* child : children) child->gameObject().RefreshActive(childParentActive);
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  bool received = false;
  if (activeInHierarchy_) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.destroyed_ && c.ReceiveMessage(method, arg)) received = true;
    }
  }
  if (!received && options == SendMessageOptions::RequireReceiver)
    world().log().Error("SendMessage " + std::string(method) + " has no receiver!");
  return received;
}

}  // namespace bw
