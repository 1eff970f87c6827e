/*
 * Composes world poses by climbing the parent links, and converts world values back to local ones
 * when they are set. Only local values are stored, so moving a parent moves everything below it
 * without touching the children. SetParent ties the links to the rest of the engine by updating
 * the object's active state and its scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bw {

namespace {
// A zero scale on an axis yields 0 there instead of infinity or NaN, so a flattened object can
// still be converted.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
  auto div = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

// The copy starts without parent or children and with its stamp at 0.
Transform::Transform(const Transform& other)
    : ComponentOf<Transform>(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
  DetachFromParent();
  // Children are not destroyed here. They become roots, and their local pose now counts as their
  // world pose.
  for (Transform* c : children_) c->parent_ = nullptr;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

// Multiplies the scales axis by axis and ignores rotations, so it is only approximate below a
// rotated child of an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

std::uint64_t Transform::worldStamp() const {
  // Mixed with the parent's identity and stamp, so a new parent or any change above shows.
  std::uint64_t h = stamp_ * 0x9E3779B97F4A7C15ull;
  // The parent's stamp already covers everything above it, so the call walks up to the root.
  // Compare results for equality only; they do not grow in order.
  if (parent_) h ^= (parent_->worldStamp() + reinterpret_cast<std::uintptr_t>(parent_)) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

// Scales, rotates, then moves, level by level upwards. With position 1, scale 2 and no rotation, 3
// on an axis becomes 7.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down, in reverse order: the 7 above gives (7 - 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  // A local delta is turned by the world rotation but not scaled, so its length is in world units.
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulers, bool worldSpace) {
  Quaternion r = Quaternion::Euler(eulers);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  // A target at practically the same position gives no direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Refuse cycles: a transform cannot become a child of its own descendant.
  for (Transform* t = newParent; t; t = t->parent_)
    if (t == this) return;
  // The world pose must be read before detaching, as it is composed through the old parent.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  // Counted here because DetachFromParent leaves the stamp alone, and with the local pose kept no
  // setter would count the change.
  ++stamp_;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
    SetLocalScale(parent_ ? SafeDivide(scale, parent_->lossyScale()) : scale);
  }
  GameObject& self = gameObject();
  // An object without a parent has nothing above it to switch it off, hence true.
  self.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
  // An object lives in its parent's scene, so that it loads and unloads with it.
  if (parent_ && &parent_->gameObject().scene() != &self.scene())
    self.world().MoveToScene(self, parent_->gameObject().scene());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Follows "a/b" one name at a time and takes the first child that matches at each level. It does
// not go back to try a later child of the same name.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // Still being at this transform means the path was empty, which counts as not found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// beats a direct second child.
Transform* Transform::FindDescendant(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject().name == name) return child;
    if (Transform* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// The search starts at this transform itself, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Changes the order only; the pose stays the same, so the stamp is not raised.
void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

}  // namespace bw
