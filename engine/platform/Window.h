#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace bw {

struct WindowOptions {
  std::string title = "Bogwood";
  int width = 1280;
  int height = 720;
  bool vsync = true;
  bool resizable = true;
  // OpenGL ES 3.0 only, the API phones and browsers have: for checking that the shaders stay
  // within it on a desktop.
  bool openGlEs = false;
};

// An SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 where that is all there is),
// current from Open until the window is destroyed. Under SDL_VIDEODRIVER=offscreen the context is
// real (EGL) but nothing appears on screen, which is how tests and CI draw without an X server.
class Window {
 public:
  // Null, with the reason in `error`, when no window or context can be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Pixels of the drawable area; differs from the window size on high-density screens.
  int drawableWidth() const;
  int drawableHeight() const;
  Vector2 drawableSize() const;
  // Drawable pixels per window unit, which is what mouse positions come in.
  Vector2 pixelsPerPoint() const;
  unsigned int id() const;

  // Shows the frame drawn since the last swap.
  void Swap();
  // Desktop fullscreen (the desktop's resolution, no mode switch) and back.
  void ToggleFullscreen();
  bool fullscreen() const;
  bool vsync() const { return vsync_; }
  // "OpenGL 4.5 (Core Profile) Mesa 22.3.6, llvmpipe (...)", for the log.
  const std::string& description() const { return description_; }
  // Video memory as the driver reports it, in MB; 0 when it does not say.
  int graphicsMemoryMB() const { return graphicsMemoryMB_; }
  // SDL's video driver: "x11", "wayland", "offscreen", ...
  std::string driver() const;

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;  // owned: destroyed with this object
  void* context_ = nullptr;       // owned SDL_GLContext
  bool vsync_ = false;
  int graphicsMemoryMB_ = 0;
  std::string description_;
};

}  // namespace bw
