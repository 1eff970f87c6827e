/*
 * Moves a host's answer into the reply queue it was given, to wait for the bridge.
 */
#include "engine/platform/HostActivity.h"

#include <utility>

#include "engine/platform/HostReplies.h"

namespace bw {

void HostActivity::Reply(std::string object, std::string method, std::string value) const {
  if (replies_) replies_->Post(std::move(object), std::move(method), std::move(value));
}

}  // namespace bw
