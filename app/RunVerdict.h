#pragma once

#include <string>
#include <vector>

namespace bw::app {

// Whether a run did everything it was asked to, for its exit status. A part of the run that
// fails at something its caller relies on (a picture not saved, a stage not finished, progress
// not stored) says why here, after logging its own line about it; a run with any reason ends
// with status 1 however the rest went.
class RunVerdict {
 public:
  void Fail(std::string reason) { reasons_.push_back(std::move(reason)); }
  bool failed() const { return !reasons_.empty(); }
  const std::vector<std::string>& reasons() const { return reasons_; }
  int exitStatus() const { return failed() ? 1 : 0; }

 private:
  std::vector<std::string> reasons_;
};

}  // namespace bw::app
