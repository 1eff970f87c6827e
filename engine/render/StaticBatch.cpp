/*
 * Bakes the meshes under a root into one mesh per distinct material pointer, with vertices in the
 * root's space. Combine walks the renderers, appends the geometry of each submesh it accepts to
 * the builder of that material's group, and records the index range and bounds as a Member. The
 * builders move into the group meshes only after the walk, when no more geometry can arrive.
 */
#include "engine/render/StaticBatch.h"

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Matrices.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace bw {

namespace {

struct Builder {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
};

}  // namespace

StaticBatch::~StaticBatch() = default;

void StaticBatch::Start() {
  // Combine sets combined_, so a batch already built by a direct call is not built a second time
  // here.
  if (!combined_) Combine(gameObject());
}

StaticBatch& StaticBatch::Combine(GameObject& root) {
  StaticBatch* batch = root.GetComponent<StaticBatch>();
  if (!batch) batch = &root.AddComponent<StaticBatch>();
  // Dropping the old groups makes a repeated call rebuild from nothing instead of adding the same
  // members twice.
  batch->groups_.clear();
  batch->combined_ = true;

  // Cancels the root's own transform: with an unrotated, unscaled root at x = 10, a member at x =
  // 12 is baked at x = 2.
  const glm::mat4 toRoot = glm::inverse(LocalToWorldMatrix(root.transform()));
  std::vector<Builder> builders;

  for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
    const MeshFilter* filter = r->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) continue;
    const Mesh& mesh = *filter->sharedMesh();
    const glm::mat4 m = toRoot * LocalToWorldMatrix(r->transform());
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale, which m
    // itself would not.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const auto& materials = r->sharedMaterials();

    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
      const auto& tris = mesh.triangles(sub);
      if (tris.size() < 3) continue;
      // Submeshes beyond the material list share its last entry: with two materials, submesh 2
      // uses materials[1]. An empty list puts them in the null material's group.
      std::shared_ptr<Material> material =
          materials.empty() ? nullptr : materials[std::min(static_cast<size_t>(sub), materials.size() - 1)];
      size_t g = 0;
      while (g < batch->groups_.size() && batch->groups_[g].material != material) ++g;
      // groups_ and builders grow together, so index g names the same material in both.
      if (g == batch->groups_.size()) {
        batch->groups_.push_back({material, std::make_shared<Mesh>("StaticBatch"), {}});
        builders.emplace_back();
      }
      Builder& b = builders[g];

      // The mesh's whole vertex array is appended for each submesh used, so its indices need only
      // this offset: with base 100, triangle 0, 1, 2 becomes 100, 101, 102.
      const std::uint32_t base = static_cast<std::uint32_t>(b.vertices.size());
      const size_t n = mesh.vertices().size();
      Bounds box;
      for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = glm::vec3(m * glm::vec4(ToGlm(mesh.vertices()[i]), 1.f));
        const Vector3 local = ToVector3(p);
        if (i == 0) box = Bounds(local, Vector3::zero());
        box.Encapsulate(local);
        b.vertices.push_back(local);
        const Vector3 normal = i < mesh.normals().size() ? mesh.normals()[i] : Vector3::up();
        b.normals.push_back(ToVector3(glm::normalize(normalMatrix * ToGlm(normal))));
        b.uv.push_back(i < mesh.uv().size() ? mesh.uv()[i] : Vector2{0, 0});
        b.colors.push_back(i < mesh.colors().size() ? mesh.colors()[i] : Color::white());
      }
      Member member;
      member.renderer = r;
      member.submesh = sub;
      member.firstIndex = static_cast<std::uint32_t>(b.indices.size());
      member.bounds = box;
      for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // An index past this mesh's vertices would reach into another member's once base is added,
        // so the whole triangle is dropped.
        if (tris[i] >= n || tris[i + 1] >= n || tris[i + 2] >= n) continue;
        for (int k = 0; k < 3; ++k) b.indices.push_back(base + tris[i + k]);
      }
      // Counted from what was written, not from tris.size(), because triangles may have been
      // dropped.
      member.indexCount = static_cast<std::uint32_t>(b.indices.size()) - member.firstIndex;
      batch->groups_[g].members.push_back(member);
      r->staticBatch_ = batch;
    }
  }

  for (size_t g = 0; g < builders.size(); ++g) {
    Mesh& mesh = *batch->groups_[g].mesh;
    mesh.SetVertices(std::move(builders[g].vertices));
    mesh.SetNormals(std::move(builders[g].normals));
    mesh.SetUVs(std::move(builders[g].uv));
    mesh.SetColors(std::move(builders[g].colors));
    mesh.SetTriangles(std::move(builders[g].indices));
  }
  return *batch;
}

}  // namespace bw
