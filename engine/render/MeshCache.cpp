#include "engine/render/MeshCache.h"

#include "engine/render/Mesh.h"

namespace bw {

GpuMesh& MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  Entry& e = entries_[mesh->id()];
  if (!e.gpu) {
    e.gpu = std::make_unique<GpuMesh>();
    e.mesh = mesh;
  }
  if (e.version != mesh->version()) {
    // Vertices edited in place since a version this copy already holds go up as one span.
    const Mesh::EditedSpan span = mesh->editedSpan();
    if (e.version != 0 && e.version == mesh->editsBase() && !span.empty()) {
      e.gpu->UploadVertices(*mesh, span.first, span.end);
      ++rangedUploads_;
    } else {
      e.gpu->Upload(*mesh);
    }
    mesh->ClearEditedSpan();
    e.version = mesh->version();
    ++uploads_;
  }
  return *e.gpu;
}

void MeshCache::Prune() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.mesh.expired(); });
}

}  // namespace bw
