/*
 * Answers host calls on a desktop from a fixed table. A call is looked up by its name and its
 * number of strings, and the row it matches picks one of three behaviours: quitting the world,
 * writing a log line, or posting a reply. A reply goes into the bridge's queue and not straight to
 * a scene object, so nothing is delivered while Call runs.
 */
#include "engine/platform/DesktopHost.h"

#include <array>

namespace bw {

namespace {

enum class StandIn { Quit, LogOnly, EchoBack };

struct DesktopMethod {
  std::string_view name;
  // Part of the match, and what makes Call's indexing valid: an EchoBack row needs 3 here.
  std::size_t args;
  StandIn does;
};

constexpr std::array kMethods = {
    DesktopMethod{"VantorExit", 0, StandIn::Quit},
    DesktopMethod{"ShowADOnPlay", 0, StandIn::LogOnly},
    DesktopMethod{"ShowADOnAnyWhere", 0, StandIn::LogOnly},
    DesktopMethod{"ShowADOnStart", 0, StandIn::LogOnly},
    DesktopMethod{"ShowADOnSetting", 0, StandIn::LogOnly},
    DesktopMethod{"ShowADOnPause", 0, StandIn::LogOnly},
    DesktopMethod{"ShowADOnBack", 0, StandIn::LogOnly},
    DesktopMethod{"ShowADOnFinish", 0, StandIn::LogOnly},
    DesktopMethod{"ShowOPPO", 0, StandIn::LogOnly},
    DesktopMethod{"ShowVIVO", 0, StandIn::LogOnly},
    DesktopMethod{"ShowTestNative", 0, StandIn::LogOnly},
    DesktopMethod{"ShowTestChaPing", 0, StandIn::LogOnly},
    DesktopMethod{"Show233", 0, StandIn::LogOnly},
    DesktopMethod{"ShowSanXing", 0, StandIn::LogOnly},
    DesktopMethod{"ShowTestTable", 0, StandIn::LogOnly},
    DesktopMethod{"ShowOV", 0, StandIn::LogOnly},
    DesktopMethod{"MoreGame", 0, StandIn::LogOnly},
    DesktopMethod{"Policy", 0, StandIn::LogOnly},
    // A rewarded video: with none to watch, no reward is answered.
    DesktopMethod{"ShowVideo", 3, StandIn::LogOnly},
    DesktopMethod{"SetEmail", 3, StandIn::EchoBack},
    DesktopMethod{"SetMoreGame", 3, StandIn::EchoBack},
    DesktopMethod{"SetPolicy", 3, StandIn::EchoBack},
};

}  // namespace

void DesktopHost::Call(std::string_view method, std::span<const std::string> args) {
  for (const DesktopMethod& m : kMethods) {
    // Both must match: SetEmail with two strings passes every row by and ends in the throw below,
    // just as an unknown name does.
    if (m.name != method || m.args != args.size()) continue;
    switch (m.does) {
      case StandIn::Quit:
        world_.log().Info("desktop host: " + std::string(method) + " quits the game");
        world_.Quit();
        return;
      case StandIn::LogOnly:
        world_.log().Info("desktop host: " + std::string(method) + " has nothing to show here");
        return;
      case StandIn::EchoBack:
        // Call("SetEmail", "Label", "setEmail", "a") posts object Label, method setEmail, value a.
        Reply(args[0], args[1], args[2]);
        return;
    }
  }
  throw HostCallError(std::string(method), "the desktop host has no such method taking " +
                                               std::to_string(args.size()) + " strings");
}

}  // namespace bw
