/*
 * Owns a vertex array object's GL name; a move zeroes the source's id, so the name is deleted
 * once.
 */
#include "engine/render/GlVertexArray.h"

#include "engine/render/Gl.h"

namespace bw {

GlVertexArray::GlVertexArray() { glGenVertexArrays(1, &id_); }

GlVertexArray::~GlVertexArray() {
  if (id_) glDeleteVertexArrays(1, &id_);
}

GlVertexArray::GlVertexArray(GlVertexArray&& other) noexcept : id_(other.id_) { other.id_ = 0; }

void GlVertexArray::Bind() const { glBindVertexArray(id_); }

}  // namespace bw
