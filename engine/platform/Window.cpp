#include "engine/platform/Window.h"

#include <SDL.h>
#include "engine/render/Gl.h"

#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace bw {

namespace {

// The video driver stack (SDL's EGL loader, Mesa, LLVM) unloads its modules when the window
// closes while their globals still point at memory they keep for the whole process. In
// sanitizer builds that memory would then read as leaked, so the modules loaded by now stay
// loaded until the process exits.
void KeepDriverModulesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

// Video memory in MB as the current context's driver tells it: NVIDIA and AMD through GL
// extensions, Mesa under GLX through its renderer query; 0 when none of them answers.
int QueryGraphicsMemoryMB() {
  if (gl::HasExtension("GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(0x9047, &kb);  // dedicated video memory, kB
    if (kb > 0) return kb / 1024;
  }
  if (gl::HasExtension("GL_ATI_meminfo")) {
    GLint free[4] = {0, 0, 0, 0};
    glGetIntegerv(0x87FC, free);  // texture pool: total free kB first
    if (free[0] > 0) return free[0] / 1024;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11") {
    using Query = int (*)(int attribute, unsigned int* value);
    if (auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"))) {
      unsigned int mb = 0;
      if (query(0x8187, &mb) && mb > 0) return static_cast<int>(mb);  // GLX_RENDERER_VIDEO_MEMORY_MESA
    }
  }
  return 0;
}

void RequestContext(bool es) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Desktop GL first; phones and browsers only offer ES.
  const std::vector<bool> apis = options.openGlEs ? std::vector<bool>{true} : std::vector<bool>{false, true};
  for (bool es : apis) {
    RequestContext(es);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) continue;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) break;
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    error = std::string("cannot create an OpenGL 3.3 or ES 3.0 context: ") + SDL_GetError();
    return nullptr;  // the destructor gives the video subsystem back
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  KeepDriverModulesLoaded();
  // Vsync may be refused (offscreen, some drivers); the game then runs unpaced or at --fps-cap.
  w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  w->graphicsMemoryMB_ = QueryGraphicsMemoryMB();
  w->description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " +
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

Vector2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::pixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vector2 d = drawableSize();
  return {w > 0 ? d.x / static_cast<float>(w) : 1.f, h > 0 ? d.y / static_cast<float>(h) : 1.f};
}

std::string Window::driver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

unsigned int Window::id() const { return SDL_GetWindowID(window_); }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace bw
