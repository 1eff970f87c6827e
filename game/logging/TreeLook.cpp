/*
 * Copies the look of one tree object onto another: the trunk capsule's measures go to the target's
 * body, then the model's local pose, mesh, materials and shadow setting go to the target's model.
 * Capsule and model are each carried only if both trees have one; otherwise the target keeps its
 * own.
 */
#include "game/logging/TreeLook.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace bw::game {

namespace {

constexpr const char* kModel = "Model";

// The first object named "Model" at or under t, depth first.
Transform* FindModel(Transform& t) { return t.gameObject().name == kModel ? &t : t.FindDescendant(kModel); }

// A filter or renderer missing on the target is added; one missing on the source leaves the
// target's as it is.
void CarryModel(Transform& from, Transform& to) {
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
  if (const auto* filter = from.gameObject().GetComponent<MeshFilter>())
    to.gameObject().GetOrAddComponent<MeshFilter>().SetSharedMesh(filter->sharedMesh());
  if (const auto* renderer = from.gameObject().GetComponent<MeshRenderer>()) {
    auto& copy = to.gameObject().GetOrAddComponent<MeshRenderer>();
    copy.SetSharedMaterials(renderer->sharedMaterials());
    copy.castShadows = renderer->castShadows;
  }
}

}  // namespace

void TreeLook::CarryOver(const GameObject& from, GameObject& to) {
  // The body is the first child; a target with no children serves as its own body.
  Transform& body = to.transform().childCount() > 0 ? *to.transform().GetChild(0) : to.transform();
  if (const auto* trunk = from.GetComponent<CapsuleCollider>())
    if (auto* capsule = body.gameObject().GetComponent<CapsuleCollider>()) {
      capsule->SetRadius(trunk->radius());
      capsule->SetHeight(trunk->height());
      capsule->SetCenter(trunk->center());
    }
  Transform* oldModel = from.transform().Find(kModel);
  Transform* newModel = FindModel(body);
  if (oldModel && newModel) CarryModel(*oldModel, *newModel);
}

}  // namespace bw::game
