/*
 * Runs the executable as a child process and gathers its exit status and output. Each run function
 * creates a TempDir, has Spawn start the child with stdout and stderr redirected to files there,
 * and lets Collect wait for it and read them back. The variants differ in whether and when a
 * signal is sent between those two calls. With files instead of pipes, the child cannot block on a
 * full pipe that nobody is reading.
 */
#include "tests/support/ProcessRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bw::test {

namespace fs = std::filesystem;

std::string BogwoodBinary() {
  const char* bin = std::getenv("BOGWOOD_BIN");
  return bin && *bin ? bin : BOGWOOD_DEFAULT_BIN;
}

namespace {

// The game speaks the language of its locale; tests that read its labels expect English unless
// they set a locale themselves.
std::vector<EnvChange> WithLocale(std::vector<EnvChange> changes) {
  const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // A caller that sets or removes even one of the three takes over the locale; the defaults below
  // are then skipped.
  for (const EnvChange& c : changes)
    for (const char* var : vars)
      if (c.name == var) return changes;
  // LC_ALL and LC_MESSAGES take precedence over LANG, so inherited values must go for LANG=C to
  // count.
  changes.push_back({"LC_ALL", std::nullopt});
  changes.push_back({"LC_MESSAGES", std::nullopt});
  changes.push_back({"LANG", "C"});
  return changes;
}

// This process's environment with the changes applied, as NAME=VALUE strings.
std::vector<std::string> ChildEnvironment(const std::vector<EnvChange>& requested) {
  const std::vector<EnvChange> changes = WithLocale(requested);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool changed = false;
    // Inherited entries named in a change are dropped here and come back below only with a new
    // value. With LANG changed to C, an inherited LANG=de_DE goes and LANG=C is appended.
    for (const EnvChange& c : changes) changed = changed || c.name == name;
    if (!changed) env.push_back(entry);
  }
  for (const EnvChange& c : changes)
    if (c.value) env.push_back(c.name + "=" + *c.value);
  return env;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& outPath, const std::string& errPath,
            const std::vector<EnvChange>& changes = {}) {
  std::string bin = BogwoodBinary();
  std::vector<char*> argv;
  argv.push_back(bin.data());
  std::vector<std::string> copy = args;
  // argv points into these strings, so the copy must not change or go away before the child
  // executes.
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Built before the fork: the child only duplicates descriptors and executes.
  std::vector<std::string> env = ChildEnvironment(changes);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    execve(bin.c_str(), argv.data(), envp.data());
    // Reached only if execve fails. _exit skips the exit handlers and buffered output inherited
    // from the parent, and 127 arrives as the exit code.
    _exit(127);
  }
  return pid;
}

ProcessResult Collect(pid_t pid, const std::string& outPath, const std::string& errPath) {
  ProcessResult r;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  r.out = ReadFile(outPath);
  r.err = ReadFile(errPath);
  return r;
}

}  // namespace

ProcessResult RunBogwood(const std::vector<std::string>& args, const std::vector<EnvChange>& env) {
  TempDir io;
  pid_t pid = Spawn(args, io.File("out"), io.File("err"), env);
  return Collect(pid, io.File("out"), io.File("err"));
}

ProcessResult RunBogwoodAndKill(const std::vector<std::string>& args, int killAfterMs) {
  TempDir io;
  pid_t pid = Spawn(args, io.File("out"), io.File("err"));
  std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
  // A child that has already ended stays a zombie until Collect waits for it, so its pid is not
  // reused and its own exit code is still reported.
  kill(pid, SIGKILL);
  return Collect(pid, io.File("out"), io.File("err"));
}

ProcessResult RunBogwoodAndSignal(const std::vector<std::string>& args, int signal,
                                  const std::function<bool()>& ready) {
  TempDir io;
  pid_t pid = Spawn(args, io.File("out"), io.File("err"));
  // A child that ends by itself before it is ready is collected as it is.
  const auto running = [pid] {
    siginfo_t info{};
    // WNOWAIT leaves an ended child for Collect to reap. With WNOHANG, a child still running gives
    // 0 and leaves si_pid at 0.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  };
  while (!ready() && running()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(pid, signal);
  return Collect(pid, io.File("out"), io.File("err"));
}

TempDir::TempDir() {
  static int counter = 0;
  auto base = fs::temp_directory_path();
  for (;;) {
    auto candidate = base / ("bogwood-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    // False means the folder already exists, perhaps left by an earlier process with the same pid,
    // so the next number is tried.
    if (fs::create_directory(candidate)) {
      path_ = candidate.string();
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
  std::string p = File(name);
  std::ofstream(p) << text;
  return p;
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace bw::test
