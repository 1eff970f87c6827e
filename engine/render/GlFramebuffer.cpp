/*
 * Owns a framebuffer object and sets it up for depth-only rendering. AttachDepth comes before
 * drawing into it, and BindDefault sends drawing back to the window.
 */
#include "engine/render/GlFramebuffer.h"

#include "engine/render/Gl.h"

#include "engine/render/GlTexture.h"

namespace bw {

GlFramebuffer::GlFramebuffer() { glGenFramebuffers(1, &id_); }

GlFramebuffer::~GlFramebuffer() {
  if (id_) glDeleteFramebuffers(1, &id_);
}

GlFramebuffer::GlFramebuffer(GlFramebuffer&& other) noexcept : id_(other.id_) { other.id_ = 0; }

bool GlFramebuffer::AttachDepth(const GlTexture& depth) {
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
  const GLenum none = GL_NONE;
  // With no colour attachment, the draw and read buffers must be off or some desktop drivers call
  // the framebuffer incomplete. Both settings belong to the framebuffer, so once is enough.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Restored on failure too, so later drawing does not land in the depth texture.
  BindDefault();
  return complete;
}

void GlFramebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id_); }

void GlFramebuffer::BindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace bw
