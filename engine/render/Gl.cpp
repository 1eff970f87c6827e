/*
 * Answers questions about the current context, through libepoxy on a desktop and through GL's own
 * extension list in an Emscripten build.
 */
#include "engine/render/Gl.h"

#include <cstring>

namespace bw::gl {

#if defined(__EMSCRIPTEN__)

bool IsDesktop() { return false; }

bool HasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    // Extensions are fetched by index and compared whole, so a name that is merely a prefix does
    // not match.
    const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (ext && std::strcmp(ext, name) == 0) return true;
  }
  return false;
}

#else

bool IsDesktop() { return epoxy_is_desktop_gl(); }

bool HasExtension(const char* name) { return epoxy_has_gl_extension(name); }

#endif

}  // namespace bw::gl
