#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {

// Runs the real bogwood executable (path from $BOGWOOD_BIN) as a child process.
struct ProcessResult {
  int exitCode = -1;  // -1 when killed by a signal
  int signal = 0;
  std::string out, err;
};

// A change to the child's environment: the variable set to `value`, or removed without one.
struct EnvChange {
  std::string name;
  std::optional<std::string> value;
};

std::string BogwoodBinary();
ProcessResult RunBogwood(const std::vector<std::string>& args, const std::vector<EnvChange>& env = {});
// Starts bogwood, kills it with SIGKILL after `killAfterMs`, and waits for it.
ProcessResult RunBogwoodAndKill(const std::vector<std::string>& args, int killAfterMs);
// Starts bogwood, sends it `signal` once `ready` says so (asked every few milliseconds while the
// child lives), and waits for it.
ProcessResult RunBogwoodAndSignal(const std::vector<std::string>& args, int signal,
                                  const std::function<bool()>& ready);

// A fresh, empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::string Write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);

}  // namespace bw::test
