#pragma once

namespace bw {

class GlTexture;

// A GL framebuffer object that renders into textures (the shadow map's depth). Move-only,
// context-bound.
class GlFramebuffer {
 public:
  GlFramebuffer();
  ~GlFramebuffer();
  GlFramebuffer(GlFramebuffer&& other) noexcept;
  GlFramebuffer& operator=(GlFramebuffer&&) = delete;
  GlFramebuffer(const GlFramebuffer&) = delete;

  // Depth only: no colour is written or read. False when the driver refuses the combination.
  bool AttachDepth(const GlTexture& depth);
  void Bind() const;
  // Back to the window's own framebuffer.
  static void BindDefault();

 private:
  unsigned int id_ = 0;
};

}  // namespace bw
