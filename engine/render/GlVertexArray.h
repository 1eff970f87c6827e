#pragma once

namespace bw {

// A GL vertex array object: the attribute layout of one mesh. Move-only, context-bound.
class GlVertexArray {
 public:
  GlVertexArray();
  ~GlVertexArray();
  GlVertexArray(GlVertexArray&& other) noexcept;
  GlVertexArray& operator=(GlVertexArray&&) = delete;
  GlVertexArray(const GlVertexArray&) = delete;

  unsigned int id() const { return id_; }
  void Bind() const;

 private:
  unsigned int id_ = 0;
};

}  // namespace bw
