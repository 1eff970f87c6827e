/*
 * Two independent frame-rate displays. One averages a rate worked out for each frame and counts
 * its interval in scaled time; the other divides a frame count by the real time elapsed.
 */
#include "game/ambient/FrameRate.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/GuiText.h"
#include "game/common/SceneError.h"

namespace bw::game {

namespace {
std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}
}  // namespace

void fps::Start() {
  text_ = GetComponent<GuiText>();
  if (!text_) {
    SceneError(*this, "fps needs a GuiText on its object; it switches itself off");
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void fps::Update() {
  const Time& time = world().time();
  const float dt = time.deltaTime();
  timeleft -= dt;
  // A paused frame has no rate of its own; counting it would put 0 / 0 on the screen.
  if (dt > 0.f) accum += time.timeScale() / dt;
  ++frames;
  if (timeleft > 0.f) return;
  if (GuiText* text = text_.get()) text->text = Fixed(frames > 0 ? accum / static_cast<float>(frames) : 0.f, 2);
  accum = 0.f;
  frames = 0;
  timeleft = updateInterval;
}

std::string ShowFps::Line(float framesPerSecond) {
  // The floor keeps a rate of zero from dividing by zero.
  return Fixed(1000.0 / std::max(framesPerSecond, 0.00001f), 1) + "ms " + Fixed(framesPerSecond, 2) + "FPS";
}

void ShowFps::Start() {
  frames = 0;
  lastInterval = world().time().realtimeSinceStartup();
}

void ShowFps::Update() {
  ++frames;
  const double now = world().time().realtimeSinceStartup();
  // Frames go on counting until the interval has passed, so the rate below covers the whole
  // stretch since the last refresh.
  if (now <= lastInterval + updateInterval) return;
  if (!gui) {
    GameObject& display = world().CreateGameObject(kDisplayName);
    display.transform().SetPosition(Vector3::zero());
    auto& text = display.AddComponent<GuiText>();
    text.pixelOffset = {5.f, 55.f};
    gui = &text;
  }
  const float rate = static_cast<float>(frames / (now - lastInterval));
  gui->text = Line(rate);
  frames = 0;
  lastInterval = now;
}

void ShowFps::OnDisable() {
  // Only the text's own object goes; clearing the reference lets Update build a new one.
  if (GuiText* text = gui.get()) world().Destroy(text->gameObject());
  gui = nullptr;
}

}  // namespace bw::game
