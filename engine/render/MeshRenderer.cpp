/*
 * Keeps a renderer's material slots and clones them on demand. materials_ and owned_ run in
 * parallel, one flag per slot, so a change of length is made to both. The shared setters clear the
 * flags, while material() and materials() go through OwnCopy, which clones an unowned slot once
 * and flags it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Matrices.h"
#include "engine/render/MeshFilter.h"

namespace bw {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf(other),
      castShadows(other.castShadows),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      staticBatch_(other.staticBatch_) {}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_.front() = std::move(material);
    owned_.front() = false;
  }
}

std::shared_ptr<Material>& MeshRenderer::OwnCopy(size_t index) {
  std::shared_ptr<Material>& slot = materials_[index];
  if (!owned_[index]) {
    // An empty slot gets a default Material instead of a clone, so callers can dereference the
    // result.
    slot = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
    owned_[index] = true;
  }
  return slot;
}

Material& MeshRenderer::material() {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  return *OwnCopy(0);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // SetSharedMaterial has just ensured a first slot, so front() is valid; a null stays unowned,
  // and material() then creates one.
  owned_.front() = materials_.front() != nullptr;
}

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Bounds(transform().position(), Vector3::zero());
  return TransformBounds(LocalToWorldMatrix(transform()), filter->sharedMesh()->bounds());
}

}  // namespace bw
