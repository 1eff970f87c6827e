#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bw {

class GameObject;
class MeshRenderer;

// Meshes that never move relative to a root (the forest, the rocks, the bridges) merged into one
// mesh per material, so a whole level's scenery costs a handful of draw calls. The members keep
// their components: disabling, hiding or giving one a different material still works, the
// batch simply draws around it.
class StaticBatch : public ComponentOf<StaticBatch> {
 public:
  struct Member {
    Ref<MeshRenderer> renderer;
    int submesh = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;  // in the root's space
  };
  struct Group {
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;  // in the root's space
    std::vector<Member> members;
  };

  ~StaticBatch() override;

  const std::vector<Group>& groups() const { return groups_; }

  // Merges every MeshRenderer under root (root included, inactive ones too) and returns the
  // batch, which lives on root. Moving the root moves the batch; moving a member does not.
  static StaticBatch& Combine(GameObject& root);

  // A batch added empty (as scene data adds one to the root of its scenery) merges what is
  // under it once the scene's objects all exist.
  void Start() override;

 private:
  std::vector<Group> groups_;
  bool combined_ = false;
};

}  // namespace bw
