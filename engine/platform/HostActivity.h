#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bw {

class HostReplies;

// A host call that did not happen or did not finish: there is no activity, it has no method of
// that name taking that many strings, or the method threw. Host calls report every failure this
// way and no other; each caller catches it, lets go of what it holds and goes on (nothing is
// retried, nothing waits for a reply).
class HostCallError : public std::runtime_error {
 public:
  HostCallError(std::string method, const std::string& why)
      : std::runtime_error(method + ": " + why), method_(std::move(method)) {}
  const std::string& method() const { return method_; }

 private:
  std::string method_;
};

// The activity the game runs inside: an Android activity, or the game's own stand-ins on a
// desktop. The game calls its methods by name with zero to three strings and reads no result;
// the host answers, if it answers at all, with replies (object, method, value) that the bridge
// hands to scene objects at a later frame.
class HostActivity {
 public:
  static constexpr std::size_t kMaxArgs = 3;

  virtual ~HostActivity() = default;

  // Returns once the host's method has returned; throws HostCallError when the call fails.
  virtual void Call(std::string_view method, std::span<const std::string> args) = 0;

  // Where this host's replies go. The bridge hands over its queue when it takes the host on.
  virtual void ReplyTo(std::shared_ptr<HostReplies> replies) { replies_ = std::move(replies); }

 protected:
  // Answers as the host would; dropped when no bridge listens yet.
  void Reply(std::string object, std::string method, std::string value) const;
  const std::shared_ptr<HostReplies>& replies() const { return replies_; }

 private:
  std::shared_ptr<HostReplies> replies_;
};

}  // namespace bw
