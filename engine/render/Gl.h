#pragma once

// The one header through which the engine reaches OpenGL: libepoxy's loader on a desktop, the
// OpenGL ES 3.0 header of WebGL 2 in a browser. Everything drawn stays within what both offer.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace bw::gl {

// True on desktop OpenGL, false on OpenGL ES and WebGL. Needs a current context.
bool IsDesktop();
// Whether the current context offers the named extension ("GL_NVX_gpu_memory_info").
bool HasExtension(const char* name);

}  // namespace bw::gl
