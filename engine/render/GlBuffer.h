#pragma once

#include <cstddef>

namespace bw {

// A GL buffer object (vertices, indices or instance data). Move-only; deleted with its owner,
// which must be while the context is current.
class GlBuffer {
 public:
  GlBuffer();
  ~GlBuffer();
  GlBuffer(GlBuffer&& other) noexcept;
  GlBuffer& operator=(GlBuffer&&) = delete;
  GlBuffer(const GlBuffer&) = delete;

  unsigned int id() const { return id_; }
  std::size_t capacity() const { return capacity_; }
  // Binds to `target` and fills with `bytes`, reallocating only when the data outgrows it.
  void Upload(unsigned int target, const void* data, std::size_t bytes, bool dynamic);
  // Binds to `target` and overwrites `bytes` at `offset`, which must lie within the capacity.
  void UploadRange(unsigned int target, std::size_t offset, const void* data, std::size_t bytes);

 private:
  unsigned int id_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace bw
