#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/HostMessageReceiver.h"

namespace bw::test {

// Opens "setEmail" to the host and keeps what came, as "method=value". It also takes "Local", a
// message the game may send it but the host may not.
class HostListener : public ComponentOf<HostListener>, public HostMessageReceiver {
 public:
  bool AcceptsHostMessage(std::string_view method) const override { return method == "setEmail"; }
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    if (name != "setEmail" && name != "Local") return false;
    received.push_back(std::string(name) + "=" + MessageString(arg));
    return true;
  }

  std::vector<std::string> received;
};

// Would take "setEmail" from the game, but opens nothing to the host.
class HostBystander : public ComponentOf<HostBystander> {
 public:
  bool ReceiveMessage(std::string_view name, const MessageArg&) override {
    if (name != "setEmail") return false;
    ++received;
    return true;
  }

  int received = 0;
};

}  // namespace bw::test
