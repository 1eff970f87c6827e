#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bw {

class Component;
class Frustum;
class GameObject;
class LineRenderer;
class Light;
class MeshRenderer;
class ParticleSystem;
class World;

// Finds what the live scenes draw this frame: mesh renderers (one entry per submesh, static
// batches one per member), particle systems, lines, and the sun.
class SceneCollector {
 public:
  struct MeshDraw {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> mesh;
    int submesh = 0;
    std::optional<GpuMesh::Range> range;  // a member's part of a batch mesh; else the whole submesh
    std::shared_ptr<Material> material;   // null draws with the default material
    glm::mat4 model{1.f};
    Bounds bounds;  // world space
    bool castShadows = true;
    bool visible = false;  // inside the camera's view
  };

  void Collect(World& world);
  // Marks what the camera sees (renderers report it through isVisible()).
  void Cull(const Frustum& view);
  // Tells every component of each object about to be drawn (OnWillRenderObject), then picks up
  // what those callbacks changed: a renderer switched off or given another material.
  void NotifyVisible();

  const std::vector<MeshDraw>& meshes() const { return meshes_; }
  const std::vector<Ref<ParticleSystem>>& particles() const { return particles_; }
  const std::vector<Ref<LineRenderer>>& lines() const { return lines_; }
  Light* sun() const { return sun_.get(); }

 private:
  void Visit(GameObject& obj, const glm::mat4& parent);
  void AddRenderer(MeshRenderer& renderer, const glm::mat4& model);
  void AddBatch(class StaticBatch& batch, const glm::mat4& model);

  std::vector<MeshDraw> meshes_;
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<LineRenderer>> lines_;
  Ref<Light> sun_;
  std::vector<Ref<Component>> components_;  // scratch for NotifyVisible
};

}  // namespace bw
