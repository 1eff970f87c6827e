/*
 * Drains SDL's event queue once per Poll and turns it into calls on Input. The gamepads see each
 * event first, and what they claim goes no further; the rest passes through the switch and then to
 * the tilt. Keys are queued on Input at once, while pointer events gather in pending_ and are
 * handed over when the queue is empty. The held keys and pointers are remembered so that losing
 * focus can release them.
 */
#include "engine/platform/SdlEventPump.h"

#include <SDL.h>

#include "engine/platform/SdlGamepads.h"
#include "engine/platform/SdlHaptic.h"
#include "engine/platform/SdlKeyNames.h"
#include "engine/platform/SdlRumble.h"
#include "engine/platform/SdlTilt.h"
#include "engine/platform/Window.h"
#include "engine/render/CanvasFit.h"

namespace bw {

// Members are initialised in the order the header declares them, so gamepads_ has to stay declared
// before rumble_, which shares it.
SdlEventPump::SdlEventPump(Window& window)
    : window_(window),
      gamepads_(std::make_shared<SdlGamepads>()),
      tilt_(std::make_unique<SdlTilt>()),
      rumble_(std::make_shared<SdlRumble>(gamepads_, SdlHaptic::OpenFirstRumble())) {}

// Defined here because the header only forward-declares SdlTilt, and destroying its unique_ptr
// needs the whole type.
SdlEventPump::~SdlEventPump() = default;

std::weak_ptr<Vibration::Motor> SdlEventPump::vibration() const { return rumble_; }

int SdlEventPump::gamepadCount() const { return gamepads_->count(); }

// A finger keeps its id until it lifts. With fingers 1 and 2 down, lifting the first frees 1, and
// the next finger to land gets 1 while the other stays 2.
int SdlEventPump::PointerFor(std::int64_t finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  // The lowest free id from 1, so a second finger is always 2 while the first is down.
  std::set<int> used;
  for (const auto& entry : fingers_) used.insert(entry.second);
  int id = 1;
  while (used.count(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlEventPump::Queue(PointerEvent e) {
  // Many moves of one pointer within a frame only need the last.
  if (e.phase == PointerPhase::Move && !pending_.empty() && pending_.back().phase == PointerPhase::Move &&
      pending_.back().id == e.id) {
    pending_.back() = e;
    return;
  }
  // Tracks only pointers that are down: a move updates a pointer already held, but a mouse
  // hovering with no button pressed is not added.
  if (e.phase == PointerPhase::Up)
    heldPointers_.erase(e.id);
  else if (e.phase == PointerPhase::Down || heldPointers_.count(e.id))
    heldPointers_[e.id] = e.position;
  pending_.push_back(e);
}

void SdlEventPump::ReleaseAll(Input& input) {
  for (const std::string& key : heldKeys_) input.QueueKeyUp(key);
  // With the set empty, a real key-up that arrives later finds nothing to erase and is not queued
  // a second time.
  heldKeys_.clear();
  gamepads_->ReleaseAll(input);
  tilt_->ReleaseAll(input);
  // Loops over a copy, because Queue erases each released pointer from heldPointers_ and would
  // invalidate the iteration.
  const auto held = heldPointers_;
  for (const auto& [id, position] : held) Queue({id, position, PointerPhase::Up});
  fingers_.clear();
}

SdlEventPump::Result SdlEventPump::Poll(Input& input, const CanvasFit& fit) {
  Result result;
  // Mouse positions come in window points, touches as fractions of the window; both become
  // drawable pixels before the canvas fit. At 2 pixels per point, mouse (100, 50) is pixel (200,
  // 100); on a 1000 by 600 drawable, touch (0.5, 0.5) is pixel (500, 300).
  const Vector2 scale = window_.pixelsPerPoint();
  const Vector2 drawable = window_.drawableSize();
  auto mouseAt = [&](int x, int y) {
    return fit.WindowToCanvas({static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y});
  };
  auto fingerAt = [&](float x, float y) { return fit.WindowToCanvas({x * drawable.x, y * drawable.y}); };

  if (input.TakeTiltCalibrationRequest()) tilt_->Calibrate(input);

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (gamepads_->Handle(e, input)) continue;
    switch (e.type) {
      case SDL_QUIT:
        result.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == window_.id()) result.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(input);
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        const SDL_Keycode k = e.key.keysym.sym;
        // Leaves before the key enters heldKeys_, so its key-up is dropped as well.
        if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
          window_.ToggleFullscreen();
          break;
        }
        if (k == SDLK_F12) result.screenshot = true;
        const std::string name = SdlKeyNames::Name(k);
        if (name.empty()) break;
        heldKeys_.insert(name);
        input.QueueKeyDown(name);
        break;
      }
      case SDL_KEYUP: {
        const std::string name = SdlKeyNames::Name(e.key.keysym.sym);
        // Only a key whose press was queued gets a release.
        if (heldKeys_.erase(name)) input.QueueKeyUp(name);
        break;
      }
      // Touches also arrive as made-up mouse events (and the mouse as made-up touches); only
      // the real ones count.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Queue({0, mouseAt(e.button.x, e.button.y),
               e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Queue({0, mouseAt(e.motion.x, e.motion.y), PointerPhase::Move});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int id = PointerFor(e.tfinger.fingerId);
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                            : PointerPhase::Move;
        Queue({id, fingerAt(e.tfinger.x, e.tfinger.y), phase});
        // Freed only after the Up is queued, since that event still needs the finger's id.
        if (phase == PointerPhase::Up) fingers_.erase(e.tfinger.fingerId);
        break;
      }
      default:
        break;
    }
    // After the key itself: "q" and "e" still reach the game as keys, and the tilt they make
    // comes after the press, so tilt is the device used last.
    tilt_->Handle(e, input);
  }
  for (const PointerEvent& p : pending_) input.QueuePointer(p);
  pending_.clear();
  return result;
}

}  // namespace bw
