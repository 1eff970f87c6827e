/*
 * Keeps a log of calls and throws HostCallError for the methods a test has ruled out or told to
 * throw.
 */
#include "engine/platform/RecordingHost.h"

#include <algorithm>

namespace bw {

void RecordingHost::Call(std::string_view method, std::span<const std::string> args) {
  // Recorded before either check, so a call that throws still counts in CallsTo().
  calls_.push_back({std::string(method), {args.begin(), args.end()}});
  if (restricted_ && !methods_.contains(method))
    throw HostCallError(std::string(method), "the recording host has no such method");
  if (throwing_.contains(method)) throw HostCallError(std::string(method), "the recording host threw");
}

void RecordingHost::HasOnly(std::vector<std::string> methods) {
  restricted_ = true;
  // Replaces an earlier list rather than adding to it; an empty list makes every call fail.
  methods_ = {std::make_move_iterator(methods.begin()), std::make_move_iterator(methods.end())};
}

int RecordingHost::CallsTo(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [&](const CallRecord& c) { return c.method == method; }));
}

}  // namespace bw
