#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

// Position, rotation and scale relative to a parent. World values are composed on demand.
class Transform : public ComponentOf<Transform> {
 public:
  Transform() = default;
  Transform(const Transform& other);  // copies the local pose, not the links
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++stamp_;
  }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    ++stamp_;
  }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++stamp_;
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  // Changes whenever this transform's world pose may have changed: its own local pose, its
  // parent, or anything above. Lets systems that mirror poses (static colliders) skip the ones
  // that stood still.
  std::uint64_t worldStamp() const;

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
  }

  void Translate(Vector3 delta, bool worldSpace = false);
  // Rotates by Euler angles (degrees) about the local axes, or the world axes when asked.
  void Rotate(Vector3 eulers, bool worldSpace = false);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default; with worldPositionStays false the local pose is kept.
  // A child under a parent in another scene moves to that scene, with its own children.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // The first descendant of that name, depth first, at any depth below this one.
  Transform* FindDescendant(std::string_view name) const;
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  // Hierarchy links; kept consistent by SetParent and by destruction, never left dangling.
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t stamp_ = 0;  // counts changes of the local pose and of the parent link
};

}  // namespace bw
