#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace bw {

// A host's answer: the scene object it names, the method to call there and one string.
struct HostReply {
  std::string object;
  std::string method;
  std::string value;
};

// Replies on their way from the host to the main thread. A JNI host answers from whatever
// thread it likes, so posting is thread-safe; the main thread takes what came once a frame.
// Whatever the host sends is outside input: a reply with a field over kMaxFieldBytes, bytes that
// are not UTF-8 or a NUL is refused as it arrives, and past kMaxPending waiting replies the rest
// are counted and dropped, so a runaway host cannot grow the queue without bound.
class HostReplies {
 public:
  static constexpr std::size_t kMaxFieldBytes = 4096;
  static constexpr std::size_t kMaxPending = 256;

  void Post(std::string object, std::string method, std::string value);

  // What came since the last take: the replies in the order they came, and one line for each
  // one refused (for the log; it never quotes the refused bytes).
  struct Batch {
    std::vector<HostReply> replies;
    std::vector<std::string> refusals;
  };
  Batch Take();

 private:
  std::mutex mutex_;
  Batch pending_;
  std::size_t overflow_ = 0;
};

}  // namespace bw
