#pragma once

#include "engine/core/World.h"
#include "engine/platform/HostActivity.h"

namespace bw {

// The host on a desktop, the game's own stand-ins for what the phone's activity offers: the exit
// quits the game; the ads and pages only log a line, as there are none here; the set-up calls
// (object, method, value) answer that object and method with the value given, so the controls
// they set up show. Any other name, or a known one with another number of strings, is a missing
// method, as it would be on the phone.
class DesktopHost : public HostActivity {
 public:
  explicit DesktopHost(World& world) : world_(world) {}

  void Call(std::string_view method, std::span<const std::string> args) override;

 private:
  World& world_;  // owns the bridge that owns this host
};

}  // namespace bw
