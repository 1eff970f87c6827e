/*
 * Checks each host reply and holds it under a mutex until the whole batch is taken. A reply with a
 * bad field leaves a refusal line in its place, and both kinds count towards one limit, past which
 * only a counter grows. Take empties the queue and the counter together, so each loss is reported
 * once.
 */
#include "engine/platform/HostReplies.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/TextUtf8.h"

namespace bw {

namespace {

bool IsUtf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t length = TextUtf8::Length(s, pos);
    // Malformed bytes read as a one-byte U+FFFD; a real U+FFFD takes three.
    if (length == 1 && TextUtf8::Decode(s, pos) == TextUtf8::kReplacement) return false;
    pos += length;
  }
  return true;
}

std::optional<std::string> FieldFault(std::string_view field, std::string_view what) {
  // Size goes first, so the scans below never cover more than 4096 bytes.
  if (field.size() > HostReplies::kMaxFieldBytes)
    return "its " + std::string(what) + " is over " + std::to_string(HostReplies::kMaxFieldBytes) + " bytes";
  if (field.find('\0') != std::string_view::npos) return "its " + std::string(what) + " holds a NUL byte";
  if (!IsUtf8(field)) return "its " + std::string(what) + " is not UTF-8 text";
  return std::nullopt;
}

std::optional<std::string> ReplyFault(const HostReply& r) {
  if (auto fault = FieldFault(r.object, "object name")) return fault;
  if (auto fault = FieldFault(r.method, "method name")) return fault;
  return FieldFault(r.value, "value");
}

}  // namespace

void HostReplies::Post(std::string object, std::string method, std::string value) {
  HostReply reply{std::move(object), std::move(method), std::move(value)};
  // Checked before the lock: the host's thread pays for its own bytes.
  std::optional<std::string> fault = ReplyFault(reply);
  std::lock_guard lock(mutex_);
  // Refusals count too, or bad replies alone could grow the queue: 200 replies and 56 refusals
  // make 256, and the next Post only raises overflow_.
  if (pending_.replies.size() + pending_.refusals.size() >= kMaxPending) {
    ++overflow_;
    return;
  }
  if (fault)
    pending_.refusals.push_back("host reply dropped: " + *fault);
  else
    pending_.replies.push_back(std::move(reply));
}

HostReplies::Batch HostReplies::Take() {
  std::lock_guard lock(mutex_);
  Batch batch = std::exchange(pending_, Batch{});
  if (overflow_ > 0)
    batch.refusals.push_back("host replies dropped: " + std::to_string(overflow_) + " more came while " +
                             std::to_string(kMaxPending) + " waited");
  overflow_ = 0;
  return batch;
}

}  // namespace bw
