#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HostActivity.h"

namespace bw {

// A host for tests: it records every call it gets, has every method unless told which it has,
// throws from the methods it is told throw, and posts the replies a test gives it.
class RecordingHost : public HostActivity {
 public:
  struct CallRecord {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const CallRecord&) const = default;
  };

  void Call(std::string_view method, std::span<const std::string> args) override;

  // From now on only these methods exist; the others fail as missing.
  void HasOnly(std::vector<std::string> methods);
  // This method throws, as a host method that fails inside would.
  void Throws(std::string method) { throwing_.insert(std::move(method)); }

  // Posts a reply, as the host answering; any thread may.
  using HostActivity::Reply;

  const std::vector<CallRecord>& calls() const { return calls_; }
  int CallsTo(std::string_view method) const;

 private:
  std::vector<CallRecord> calls_;
  bool restricted_ = false;
  std::set<std::string, std::less<>> methods_;
  std::set<std::string, std::less<>> throwing_;
};

}  // namespace bw
