#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace bw {

class StaticBatch;

// Draws the object's MeshFilter mesh: material i draws submesh i. sharedMaterial may be shared
// by many renderers; material() gives this renderer its own copy on first use, so fading one
// truck leaves the others alone.
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  MeshRenderer() = default;
  // A copy shares the materials and makes its own instances only when it asks for them.
  MeshRenderer(const MeshRenderer& other);
  ~MeshRenderer() override;

  bool castShadows = true;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
  }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material (a new Standard one when there is none).
  Material& material();
  // Own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();
  // Makes `material` this renderer's own first material, so material() hands back this very
  // one instead of copying it: an instance taken earlier and given back keeps its changes.
  void SetMaterial(std::shared_ptr<Material> material);

  // The mesh's box in world space; empty without a mesh.
  Bounds bounds() const;
  // Whether the last drawn frame had it inside the camera's view.
  bool isVisible() const { return visible_ && isActiveAndEnabled(); }

 private:
  friend class StaticBatch;
  friend class SceneCollector;
  std::shared_ptr<Material>& OwnCopy(size_t index);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  Ref<StaticBatch> staticBatch_;  // set when combined into a static batch
  bool visible_ = false;
};

}  // namespace bw
