#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostReplies.h"

namespace bw {

// The world's way to its host activity: calls go out to the host in use (the desktop stand-ins
// unless told otherwise), and the host's replies come back as named messages at the event pass
// of a later frame, on the main thread, whatever thread they came from.
//
// A reply reaches ReceiveMessage(method, value) only on the active object of that name, and only
// on its components that declare the method (HostMessageReceiver). Every other reply is dropped
// with one log line: no such object, an undeclared method, or a refused field (HostReplies).
//
//   try { HostBridge::Of(world).Call("SetEmail", name, "setEmail", value); }
//   catch (const HostCallError& e) { /* no host, no such method, or it threw */ }
class HostBridge : public WorldService {
 public:
  static HostBridge& Of(World& world);

  explicit HostBridge(World& world);
  ~HostBridge() override;

  // Takes `host` on in place of the current one; its replies go to this bridge from now on.
  template <class H>
  H& Use(std::unique_ptr<H> host) {
    H& kept = *host;
    Adopt(std::move(host));
    return kept;
  }
  HostActivity& host() { return *host_; }

  // Calls the host's method with zero to three strings; throws HostCallError when it fails.
  template <class... Args>
    requires(sizeof...(Args) <= HostActivity::kMaxArgs &&
             (std::convertible_to<const Args&, std::string_view> && ...))
  void Call(std::string_view method, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> strings{std::string(std::string_view(args))...};
    host_->Call(method, strings);
  }

  // Where hosts post; shared, since a host's thread may still hold it while the world closes.
  const std::shared_ptr<HostReplies>& replies() const { return replies_; }

  void EventPass() override;

 private:
  void Adopt(std::unique_ptr<HostActivity> host);
  void Deliver(const HostReply& reply);

  World& world_;
  std::shared_ptr<HostReplies> replies_ = std::make_shared<HostReplies>();
  std::unique_ptr<HostActivity> host_;  // after the queue, so it goes first
};

}  // namespace bw
