/*
 * Owns one GL buffer name and tracks how many bytes of storage it has, so that uploads can reuse
 * the storage or refuse to overrun it.
 */
#include "engine/render/GlBuffer.h"

#include "engine/render/Gl.h"

namespace bw {

GlBuffer::GlBuffer() { glGenBuffers(1, &id_); }

GlBuffer::~GlBuffer() {
  if (id_) glDeleteBuffers(1, &id_);
}

GlBuffer::GlBuffer(GlBuffer&& other) noexcept : id_(other.id_), capacity_(other.capacity_) {
  // Zeroing the id keeps the moved-from destructor from deleting the buffer.
  other.id_ = 0;
  other.capacity_ = 0;
}

void GlBuffer::Upload(unsigned int target, const void* data, std::size_t bytes, bool dynamic) {
  glBindBuffer(target, id_);
  // An empty upload still binds, but leaves the old contents and capacity.
  if (bytes == 0) return;
  if (bytes > capacity_ || !dynamic) {
    // Dynamic buffers grow by half again, so a stream that creeps up reallocates rarely.
    const std::size_t size = dynamic ? bytes + bytes / 2 : bytes;
    // A dynamic upload of 100 bytes reserves 150, so 140 then fits and 160 reserves 240. A static
    // upload gets new storage of its exact size.
    glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    capacity_ = size;
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlBuffer::UploadRange(unsigned int target, std::size_t offset, const void* data, std::size_t bytes) {
  glBindBuffer(target, id_);
  // A range past the capacity is dropped without a report.
  if (bytes == 0 || offset + bytes > capacity_) return;
  glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace bw
