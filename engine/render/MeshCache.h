#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/GpuMesh.h"

namespace bw {

class Mesh;

// GPU copies of meshes, kept between frames and uploaded again only when a mesh's version moved.
// Keyed by the mesh's never-reused id, so a new mesh at a dead one's address is never confused
// with it.
class MeshCache {
 public:
  // Valid until the next Prune.
  GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
  // Frees the copies of meshes that no longer exist.
  void Prune();
  int size() const { return static_cast<int>(entries_.size()); }
  int uploads() const { return uploads_; }
  // Of those, the uploads of an edited span of vertices alone.
  int rangedUploads() const { return rangedUploads_; }

 private:
  struct Entry {
    std::weak_ptr<Mesh> mesh;
    std::uint64_t version = 0;
    std::unique_ptr<GpuMesh> gpu;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;
  int uploads_ = 0;
  int rangedUploads_ = 0;
};

}  // namespace bw
