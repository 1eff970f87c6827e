/*
 * Flattens the object trees of the persistent and active scenes into per-frame draw lists. Collect
 * rebuilds the lists, Cull sets the visibility flags from a frustum, and NotifyVisible runs
 * callbacks on what was seen and re-reads what they may have changed, so the calls belong in that
 * order. World matrices are built on the way down the tree, parent times local. Entries refer to
 * renderers through Refs, which are tested for null again before use.
 */
#include "engine/render/SceneCollector.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ComponentPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Matrices.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticBatch.h"

namespace bw {

namespace {

// Submeshes past the end of the material list share its last entry: with 2 materials, submesh 3
// gets index min(3, 1) = 1. The early return for an empty list also keeps size() - 1 from wrapping
// around.
std::shared_ptr<Material> MaterialFor(const MeshRenderer& r, int submesh) {
  const auto& materials = r.sharedMaterials();
  if (materials.empty()) return nullptr;
  return materials[std::min(static_cast<size_t>(submesh), materials.size() - 1)];
}

}  // namespace

void SceneCollector::Collect(World& world) {
  meshes_.clear();
  particles_.clear();
  lines_.clear();
  sun_ = nullptr;
  // The persistent scene goes first, so a light found there becomes the sun ahead of one in the
  // active scene.
  for (Scene* scene : {&world.persistentScene(), &world.activeScene()}) {
    if (!scene->live()) continue;
    for (GameObject* root : scene->rootObjects()) Visit(*root, glm::mat4(1.f));
  }
}

void SceneCollector::Visit(GameObject& obj, const glm::mat4& parent) {
  // Returning here skips the whole subtree, not just this object.
  if (!obj.activeInHierarchy()) return;
  const Transform& t = obj.transform();
  const glm::mat4 model = parent * TrsMatrix(t.localPosition(), t.localRotation(), t.localScale());
  for (const auto& c : obj.components()) {
    if (!c->enabled()) continue;
    Component* comp = c.get();
    if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
      // Cleared before AddRenderer can return early, so a renderer that yields no entry does not
      // keep last frame's answer. Cull sets it again.
      r->visible_ = false;
      AddRenderer(*r, model);
    } else if (auto* b = dynamic_cast<StaticBatch*>(comp)) {
      AddBatch(*b, model);
    } else if (auto* p = dynamic_cast<ParticleSystem*>(comp)) {
      particles_.emplace_back(p);
    } else if (auto* l = dynamic_cast<LineRenderer*>(comp)) {
      lines_.emplace_back(l);
    } else if (auto* light = dynamic_cast<Light*>(comp)) {
      // The first enabled light wins; the walk is depth first, a parent before its children.
      if (!sun_) sun_ = light;
    }
  }
  for (Transform* child : t.children()) Visit(child->gameObject(), model);
}

void SceneCollector::AddRenderer(MeshRenderer& r, const glm::mat4& model) {
  // A member of a working batch is drawn by the batch.
  if (StaticBatch* batch = r.staticBatch_.get(); batch && batch->isActiveAndEnabled()) return;
  const MeshFilter* filter = r.GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
  // Taken from the whole mesh, so its submeshes share one box and are culled together.
  const Bounds bounds = TransformBounds(model, mesh->bounds());
  for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
    if (mesh->triangles(sub).empty()) continue;
    meshes_.push_back({&r, mesh, sub, std::nullopt, MaterialFor(r, sub), model, bounds, r.castShadows});
  }
}

void SceneCollector::AddBatch(StaticBatch& batch, const glm::mat4& model) {
  for (const StaticBatch::Group& group : batch.groups()) {
    for (const StaticBatch::Member& m : group.members) {
      MeshRenderer* r = m.renderer.get();
      if (!r || !r->isActiveAndEnabled() || m.indexCount == 0) continue;
      r->visible_ = false;
      std::shared_ptr<Material> material = MaterialFor(*r, m.submesh);
      // Compares pointers, not contents: an equal copy of the group's material also takes the
      // member out of the batch.
      if (material != group.material) {
        // Given its own material since combining: drawn on its own, from its own mesh.
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        // The batch's matrix fits the combined mesh, not the member's own one, so the member's
        // transform is used here.
        const glm::mat4 own = LocalToWorldMatrix(r->transform());
        meshes_.push_back({r, filter->sharedMesh(), m.submesh, std::nullopt, material, own,
                           TransformBounds(own, filter->sharedMesh()->bounds()), r->castShadows});
        continue;
      }
      // The index range picks this member out of the group's combined mesh. Its bounds are in the
      // batch's space, hence the batch's matrix.
      meshes_.push_back({r, group.mesh, 0, GpuMesh::Range{m.firstIndex, m.indexCount}, material, model,
                         TransformBounds(model, m.bounds), r->castShadows});
    }
  }
}

// The renderer's flag is only raised here, so one visible entry is enough for a renderer with
// several submeshes.
void SceneCollector::Cull(const Frustum& view) {
  for (MeshDraw& d : meshes_) {
    d.visible = view.Intersects(d.bounds);
    if (d.visible)
      if (MeshRenderer* r = d.renderer.get()) r->visible_ = true;
  }
}

void SceneCollector::NotifyVisible() {
  // The objects are gathered before any callback runs and looked up again through their Refs. With
  // `seen`, a mesh with three visible submeshes is notified once.
  std::vector<Ref<GameObject>> objects;
  std::unordered_set<const GameObject*> seen;
  for (const MeshDraw& d : meshes_)
    if (MeshRenderer* r = d.renderer.get(); d.visible && r && seen.insert(&r->gameObject()).second)
      objects.emplace_back(&r->gameObject());

  for (const Ref<GameObject>& ref : objects)
    if (GameObject* obj = ref.get())
      ForEachComponentOf(*obj, components_, [](Component& c) {
        // Tested at the moment of the call, since an earlier callback may have switched this
        // component off.
        if (c.isActiveAndEnabled()) c.OnWillRenderObject();
      });

  // Entries outside the view are refreshed too, not just those whose objects were notified.
  // Dropping the mesh marks an entry for the erase below.
  for (MeshDraw& d : meshes_) {
    MeshRenderer* r = d.renderer.get();
    if (!r || !r->isActiveAndEnabled()) {
      d.visible = d.castShadows = false;
      d.mesh.reset();
      continue;
    }
    // Batched entries keep their material; a change to one is picked up by the next Collect, where
    // AddBatch compares it with the group's.
    if (!d.range) d.material = MaterialFor(*r, d.submesh);
  }
  std::erase_if(meshes_, [](const MeshDraw& d) { return !d.mesh; });
}

}  // namespace bw
