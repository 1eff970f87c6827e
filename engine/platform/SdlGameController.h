#pragma once

#include <SDL_gamecontroller.h>

#include <memory>
#include <string>

namespace bw {

// One open SDL game controller, closed with this object.
class SdlGameController {
 public:
  // Null, with SDL's reason in `error`, when the device cannot be opened as a game controller.
  static std::unique_ptr<SdlGameController> Open(int deviceIndex, std::string& error);

  // The joystick instance id that the pad's events carry.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  // Both motors at `strength` (0..1) for the given time; false when the pad has no motors.
  bool Rumble(float strength, int milliseconds);

 private:
  struct Close {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  explicit SdlGameController(SDL_GameController* handle);

  std::unique_ptr<SDL_GameController, Close> handle_;
  int id_ = -1;
  std::string name_;
};

}  // namespace bw
