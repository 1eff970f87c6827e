#pragma once

namespace bw {
class Scene;
}

namespace bw::content {

// Every button on the scene's canvas of that name (hidden menus included) ticks when pressed,
// through one source that plays on while the game is paused.
void AddControlClicks(Scene& scene, const char* canvasName);

}  // namespace bw::content
